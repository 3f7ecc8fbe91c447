#pragma once
// Turns the scene's sky box: its "_Rotation" follows the game clock (not a running sum), so
// switching rotation off and on again jumps to the angle of the current time.
#include "engine/core/MonoBehaviour.h"

class SkyboxRotater : public engine::MonoBehaviour {
public:
    // Scene-set.
    float RotationPerSecond = 1;  // degrees
    bool rotate = false;

    SkyboxRotater() = default;
    SkyboxRotater(const SkyboxRotater& other)
        : engine::MonoBehaviour(other), RotationPerSecond(other.RotationPerSecond), rotate(other.rotate) {}

    // For a UI button.
    void ToggleSkyboxRotation() { rotate = !rotate; }

protected:
    void Update() override;

private:
    static const bool registered_;
};
