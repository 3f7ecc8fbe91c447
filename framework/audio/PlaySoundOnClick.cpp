/*
 * Hooks the button's click event once, in Awake; without a button the component stays silent.
 */
#include "framework/audio/PlaySoundOnClick.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/Register.h"
#include "engine/ui/Button.h"

const bool PlaySoundOnClick::registered_ = engine::RegisterComponent<PlaySoundOnClick, engine::MonoBehaviour>(
    "PlaySoundOnClick", "VeyraEngine", [](auto& t) { t.Field("clip", &PlaySoundOnClick::clip); });

void PlaySoundOnClick::Awake() {
    engine::Button* button = GetComponent<engine::Button>();
    if (!button) return;
    // The handler can outlive this component, so it holds a Ref and checks it. The clip is read at
    // each click.
    button->onClick().Add([self = engine::Ref<PlaySoundOnClick>(this)] {
        if (self) engine::AudioSource::PlayClipAtPoint(self->clip, engine::Vector3{0, 0, 0}, 1.0f);
    });
}
