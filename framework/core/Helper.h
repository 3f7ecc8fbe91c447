#pragma once
// Operations for button bindings in a scene: quit, open links, play a sound effect.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/MonoBehaviour.h"

namespace VeyraEngine {

class Helper : public engine::MonoBehaviour {
public:
    using EffectPlayer = std::function<void(const std::shared_ptr<engine::AudioClip>&)>;
    // The sound manager's PlayEffect, installed by the sound manager as the program starts (audio
    // builds on this folder, so it cannot be called from here); PlaySound logs while there is none.
    static inline EffectPlayer playEffect;

    Helper() = default;
    Helper(const Helper& other) : engine::MonoBehaviour(other) {}

    void Quit();
    void OpenUrl(const std::string& url);
    // Opens "market://details?id={0}" with the package name.
    void OpenAndroidMarketUrl(const std::string& packageName);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace VeyraEngine
