#pragma once
// A component that can be switched on and off.
#include "engine/core/Component.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void enabled(bool value);
    // Enabled and on a scene object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;
    bool enabledFlag() const override { return enabled_; }

private:
    bool enabled_ = true;
};

}  // namespace engine
