#pragma once
// Vibration in a browser: the Vibration API, where the phone has it (nothing elsewhere).
#include "engine/haptics/HapticsBackend.h"

namespace engine {

class WebHaptics final : public HapticsBackend {
public:
    std::string_view name() const override { return "web"; }
    void Pulse(float seconds) override;
};

}  // namespace engine
