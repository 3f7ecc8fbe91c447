/*
 * Looks a clip up through the localization store and plays it, or logs an error and plays nothing
 * when the key is empty or has no clip.
 */
#include "framework/localization/LocalizedAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/Register.h"
#include "framework/core/Debugger.h"
#include "framework/localization/QELLocalization.h"

namespace VeyraEngine::Localization {

namespace {

constexpr std::string_view kNoKey = "This audio key is null";
// Two spaces before "key", and the key appended straight after it.
constexpr std::string_view kNoClip = "There is not localized audio with the  key{0}";

const bool registered = engine::RegisterComponent<LocalizedAudio, engine::MonoBehaviour>(
    "VeyraEngine.Localization.LocalizedAudio", "VeyraEngine", [](auto& t) {
        t.Field("key", &LocalizedAudio::key);
        t.Method("Play", &LocalizedAudio::Play);
    });

}  // namespace

void LocalizedAudio::Play() {
    if (key.empty()) {
        Utils::Debugger::LogError(kNoKey, &gameObject());
        return;
    }
    // Looked up again at each call, so the sound follows the current language; a failed lookup
    // leaves the field null instead of keeping the previous clip.
    clip = QELLocalization::GetAudio(key);
    if (!clip) {
        Utils::Debugger::LogError(kNoClip, key);
        return;
    }
    engine::AudioSource::PlayClipAtPoint(clip, engine::Vector3{0, 0, 0}, 1.0f);
}

}  // namespace VeyraEngine::Localization
