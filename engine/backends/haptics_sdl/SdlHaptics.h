#pragma once
// The desktop's vibration: the first SDL haptic device that can rumble (a game controller, a
// laptop's force-feedback pad), opened at the first pulse. Without one, pulses do nothing.
// Implements: HapticsBackend over SDL's haptic rumble.
// Does not: pick among several devices, or vibrate a phone (the browser's backend does).
#include "engine/haptics/HapticsBackend.h"

struct _SDL_Haptic;

namespace engine {

class SdlHaptics final : public HapticsBackend {
public:
    ~SdlHaptics() override;
    std::string_view name() const override { return "sdl"; }
    void Pulse(float seconds) override;

private:
    bool Open();
    bool tried_ = false;
    _SDL_Haptic* device_ = nullptr;
    bool subsystem_ = false;
};

}  // namespace engine
