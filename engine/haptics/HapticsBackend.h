#pragma once
// Where vibration goes: the device's motor, or a record of what would have buzzed.
#include <string_view>

namespace engine {

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual std::string_view name() const = 0;
    // One buzz of `seconds`; a device without a motor does nothing.
    virtual void Pulse(float seconds) = 0;
};

}  // namespace engine
