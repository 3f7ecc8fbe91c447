#pragma once
// A two-handled range for a MinMax field, from minLimit to the value of the member named
// maxLimitGetterFunction.
#include <string>

#include "framework/editor/InspectorAttribute.h"

namespace VeyraEngine::Attributes {

class MinMaxRangeAttribute : public InspectorAttribute {
public:
    MinMaxRangeAttribute(float minLimit_, std::string maxLimitGetterFunction_)
        : minLimit(minLimit_), maxLimitGetterFunction(std::move(maxLimitGetterFunction_)) {}

    float minLimit;
    std::string maxLimitGetterFunction;
    bool isDynamic = true;
};

}  // namespace VeyraEngine::Attributes
