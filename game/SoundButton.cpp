/*
 * Flips the stored sound setting on a click and passes the result to the Sound object, the audio
 * system's overall mute and the icon. The setting is the only state kept, so Start and Toggle both
 * finish in Apply and the three cannot drift apart between levels.
 */
#include "game/SoundButton.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Sound.h"

namespace Zelvo::Wibblo {

namespace {
constexpr const char* kSoundKey = "Sound";

const bool registered = engine::RegisterComponent<SoundButton, engine::MonoBehaviour>(
    "Zelvo.Wibblo.SoundButton", "Zelvo.Wibblo", [](auto& t) {
        t.Field("icon", &SoundButton::icon);
        t.Field("soundOn", &SoundButton::soundOn);
        t.Field("soundOff", &SoundButton::soundOff);
        t.Method("Toggle", &SoundButton::Toggle);
    });
}  // namespace

// A missing setting counts as sound on.
bool SoundButton::Muted() { return engine::PlayerPrefs::GetInt(kSoundKey, 1) == 0; }

void SoundButton::Start() { Apply(Muted()); }

void SoundButton::Toggle() {
    // With 1 stored, Muted() is false, so `muted` becomes true and 0 is written.
    const bool muted = !Muted();
    engine::PlayerPrefs::SetInt(kSoundKey, muted ? 0 : 1);
    engine::PlayerPrefs::Save();
    Apply(muted);
}

void SoundButton::Apply(bool muted) {
    if (Sound* sound = Sound::instance.get()) {
        if (muted) sound->Mute();
        else sound->UnMute();
    }
    // Button clicks play on sources of their own: they go quiet with the game's sounds.
    engine::World::Current().GetSystem<engine::AudioSystem>().muteAll(muted);
    if (engine::RawImage* picture = icon.get()) picture->texture(muted ? soundOff : soundOn);
}

}  // namespace Zelvo::Wibblo
