#pragma once
// Asks the framework's editor to draw the component's inspector.
#include "framework/editor/InspectorAttribute.h"

namespace VeyraEngine::Attributes {

class OverrideInspectorAttribute : public InspectorAttribute {
public:
    OverrideInspectorAttribute() = default;
};

}  // namespace VeyraEngine::Attributes
