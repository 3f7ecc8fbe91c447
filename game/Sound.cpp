/*
 * One Sound survives level reloads and plays both effects through its audio source. Awake settles
 * which copy lives, then applies the stored switch. Muting acts in two places, the source's own
 * mute and silenced_, because the haptic pulses do not go through the source.
 */
#include "game/Sound.h"

#include "engine/core/GameObject.h"
#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Zelvo::Wibblo {

// The published instance is the running world's: a watched replay's world has its own.
namespace {
const bool kPerWorld = engine::WorldStatics::Register(Sound::instance);
}  // namespace

void Sound::Awake() {
    // A later level's copy destroys its whole object and returns before it can overwrite instance
    // or read the setting.
    if (instance && instance.get() != this) {
        engine::DestroyImmediate(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    // With nothing stored the default 1 gives IsMuted false, so sound starts on.
    IsMuted = engine::PlayerPrefs::GetInt("Sound", 1) == 0;
    if (IsMuted) Mute();
}

void Sound::Mute() {
    silenced_ = true;
    if (engine::AudioSource* source = audioSource.get()) source->mute(true);
}

void Sound::UnMute() {
    silenced_ = false;
    if (engine::AudioSource* source = audioSource.get()) source->mute(false);
}

void Sound::PlayHitSound() {
    if (engine::AudioSource* source = audioSource.get()) source->PlayOneShot(hit);
    // Muting the source cannot stop the pulse, so it needs this test.
    if (!silenced_) engine::Haptics::Pulse(kHitPulse);
}

void Sound::PlayFailSound() {
    if (engine::AudioSource* source = audioSource.get()) source->PlayOneShot(fail);
    if (!silenced_) engine::Haptics::Pulse(kFailPulse);
}

namespace {
const bool registered =
    engine::RegisterComponent<Sound, engine::MonoBehaviour>("Zelvo.Wibblo.Sound", "Zelvo.Wibblo", [](auto& t) {
        t.Field("audioSource", &Sound::audioSource);
        t.Field("hit", &Sound::hit);
        t.Field("fail", &Sound::fail);
        t.Method("Mute", &Sound::Mute);
        t.Method("UnMute", &Sound::UnMute);
    });
}  // namespace

}  // namespace Zelvo::Wibblo
