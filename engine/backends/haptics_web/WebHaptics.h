#pragma once
// Vibration in a browser: the Vibration API, where the phone has it (nothing elsewhere).
// Implements: HapticsBackend over navigator.vibrate.
// Does not: report whether the device vibrated (the API does not say).
#include "engine/haptics/HapticsBackend.h"

namespace engine {

class WebHaptics final : public HapticsBackend {
public:
    std::string_view name() const override { return "web"; }
    void Pulse(float seconds) override;
};

}  // namespace engine
