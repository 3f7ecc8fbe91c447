#pragma once
// Vibration for the game's feedback, through the backend the app installs (the SDL haptic device
// on the desktop, the Vibration API in a browser); until then pulses are only recorded.
#include <memory>

#include "engine/core/WorldSystem.h"
#include "engine/haptics/HapticsBackend.h"

namespace engine {

class Haptics final : public WorldSystem {
public:
    Haptics();
    ~Haptics() override;

    // One pulse of `seconds` on the current world's device, where it can vibrate.
    static void Pulse(float seconds);

    void UseBackend(std::unique_ptr<HapticsBackend> backend);
    HapticsBackend& backend() { return *backend_; }

private:
    std::unique_ptr<HapticsBackend> backend_;
};

}  // namespace engine
