#pragma once
// Plays the audio clip of `key` in the current language, once, at the world origin; meant to be
// bound to a button or an event in the scene.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class AudioClip;
}

namespace VeyraEngine::Localization {

class LocalizedAudio : public engine::MonoBehaviour {
public:
    std::string key;                          // empty counts as no key
    std::shared_ptr<engine::AudioClip> clip;  // the clip last looked up

    // At full volume through a temporary audio source; the sound manager's settings do not apply.
    void Play();
};

}  // namespace VeyraEngine::Localization
