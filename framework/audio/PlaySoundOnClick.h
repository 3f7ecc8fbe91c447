#pragma once
// Plays a clip whenever the button on the same scene object is clicked: once, at the world
// origin, at full volume, whatever the sound manager's effect setting.
#include <memory>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class AudioClip;
}

class PlaySoundOnClick : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::AudioClip> clip;  // scene-set

    PlaySoundOnClick() = default;
    PlaySoundOnClick(const PlaySoundOnClick& other) : engine::MonoBehaviour(other), clip(other.clip) {}

protected:
    void Awake() override;

private:
    static const bool registered_;
};
