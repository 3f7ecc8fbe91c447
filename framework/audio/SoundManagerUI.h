#pragma once
// Binds a settings screen's two volume sliders to the sound manager's stored volumes.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace VeyraEngine {

class SoundManagerUI : public engine::MonoBehaviour {
public:
    // Scene-set.
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> effectSlider;

    SoundManagerUI() = default;
    SoundManagerUI(const SoundManagerUI& other);

protected:
    // Shows the stored volumes, then follows the sliders.
    void Awake() override;

private:
    static const bool registered_;
};

}  // namespace VeyraEngine
