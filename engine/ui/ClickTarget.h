#pragma once
// A click bound in the scene: a registered method called by name on a component (or on the first
// component of an object whose type has that method), so data can wire a button to a script.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

struct ClickTarget {
    Ref<Object> target;
    std::string method;
    std::string argument;  // for a method of one argument: the text, or an asset's resource path

    // Nothing when the target is gone; an error in the log when it has no such method.
    void Call(const Object* context) const;
};

}  // namespace engine
