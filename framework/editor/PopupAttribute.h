#pragma once
// A drop-down of values for a field: listed in `values` (separated by `separator`), the names of
// stored settings, or given by a method.
#include <string>

#include "framework/editor/InspectorAttribute.h"

namespace VeyraEngine::Attributes {

enum class PopupValueTypes : int { String = 0, StoredSetting = 1, Method = 2 };

class PopupAttribute : public InspectorAttribute {
public:
    PopupAttribute(std::string values_, PopupValueTypes valueType_, bool enableSearch_)
        : values(std::move(values_)), enableSearch(enableSearch_), valueType(valueType_) {}

    const char separator = ',';
    const std::string values;
    const bool enableSearch;
    const PopupValueTypes valueType;
};

}  // namespace VeyraEngine::Attributes
