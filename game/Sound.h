#pragma once
// Plays the game's two effects and lives across level reloads; later copies remove themselves.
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
};

}  // namespace Zelvo::Wibblo
