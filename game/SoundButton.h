#pragma once
// The menu's sound switch: turns the game's sounds off and on through Sound and keeps the choice
// in the stored "Sound" setting, which Sound reads when the app starts.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"

namespace Zelvo::Wibblo {

class SoundButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RawImage> icon;           // scene-set: shows the state
    std::shared_ptr<engine::Texture2D> soundOn;   // scene-set
    std::shared_ptr<engine::Texture2D> soundOff;  // scene-set

    // The stored choice: true when the player turned sound off.
    static bool Muted();
    // The button's click: the other state, stored and saved at once.
    void Toggle();

    // Every level shows the stored state; clicks and other sounds follow it too.
    void Start() override;

private:
    void Apply(bool muted);
};

}  // namespace Zelvo::Wibblo
