#pragma once
// Haptics for tests and headless runs: writes down every pulse and its frame.
// Implements: HapticsBackend, recording each pulse; the world's default.
// Does not: vibrate anything.
#include <cstdint>
#include <vector>

#include "engine/haptics/HapticsBackend.h"

namespace engine {

struct HapticPulse {
    float seconds = 0;
    std::uint64_t frame = 0;
};

class RecordingHaptics final : public HapticsBackend {
public:
    std::string_view name() const override { return "recording"; }
    void Pulse(float seconds) override;
    const std::vector<HapticPulse>& pulses() const { return pulses_; }

private:
    std::vector<HapticPulse> pulses_;
};

}  // namespace engine
