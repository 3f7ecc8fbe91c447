/*
 * Fills the two sliders from SoundManager's volumes when the component awakes, then sends each
 * later slider change back to SoundManager.
 */
#include "framework/audio/SoundManagerUI.h"

#include "engine/data/Register.h"
#include "engine/ui/Slider.h"
#include "framework/audio/SoundManager.h"

namespace VeyraEngine {

const bool SoundManagerUI::registered_ = engine::RegisterComponent<SoundManagerUI, engine::MonoBehaviour>(
    "VeyraEngine.SoundManagerUI", "VeyraEngine", [](auto& t) {
        t.Field("musicSlider", &SoundManagerUI::musicSlider);
        t.Field("effectSlider", &SoundManagerUI::effectSlider);
    });

SoundManagerUI::SoundManagerUI(const SoundManagerUI& other)
    : engine::MonoBehaviour(other), musicSlider(other.musicSlider), effectSlider(other.effectSlider) {}

void SoundManagerUI::Awake() {
    // The values are set before the listeners below are added, so showing a stored volume cannot
    // trigger this component's own write back. Each slider is checked separately, so one left
    // unset is skipped and the other still works.
    if (engine::Slider* slider = musicSlider.get()) slider->value(SoundManager::MusicVolume());
    if (engine::Slider* slider = effectSlider.get()) slider->value(SoundManager::EffectVolume());
    if (engine::Slider* slider = musicSlider.get())
        slider->onValueChanged().Add([](float value) { SoundManager::MusicVolume(value); });
    if (engine::Slider* slider = effectSlider.get())
        slider->onValueChanged().Add([](float value) { SoundManager::EffectVolume(value); });
}

}  // namespace VeyraEngine
