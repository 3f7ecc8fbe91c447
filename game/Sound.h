#pragma once
// Plays the game's two effects, with a buzz where the device vibrates (short for a circle
// eaten, longer at the game over), and lives across level reloads; later copies remove
// themselves. The sound switch silences both.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Zelvo::Wibblo {

class Sound : public engine::MonoBehaviour {
public:
    static inline engine::Ref<Sound> instance;

    engine::Ref<engine::AudioSource> audioSource;  // scene-set: plays both effects
    bool IsMuted = false;                          // the stored "Sound" was 0 at creation
    std::shared_ptr<engine::AudioClip> hit;        // scene-set: a circle reached the tail
    std::shared_ptr<engine::AudioClip> fail;       // scene-set: the game over

    // For scene controls; the stored setting and IsMuted stay as they are.
    void Mute();
    void UnMute();
    void PlayHitSound();
    void PlayFailSound();

    void Awake() override;

    static constexpr float kHitPulse = 0.02f;  // seconds
    static constexpr float kFailPulse = 0.25f;

private:
    bool silenced_ = false;  // Mute() until UnMute()
};

}  // namespace Zelvo::Wibblo
