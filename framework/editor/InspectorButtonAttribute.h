#pragma once
// A button in the inspector that calls the method named `method`, labelled with that name.
#include <string>

#include "framework/editor/InspectorAttribute.h"

namespace VeyraEngine::Attributes {

enum class InspectorButtonLocations : int { Top = 0, Right = 1, Bottom = 2, Left = 3 };

class InspectorButtonAttribute : public InspectorAttribute {
public:
    InspectorButtonAttribute(std::string method, InspectorButtonLocations location)
        : mMethodName(method), mLabel(std::move(method)), mLocation(location) {}

    const std::string& MethodName() const { return mMethodName; }
    const std::string& Label() const { return mLabel; }
    InspectorButtonLocations Location() const { return mLocation; }

private:
    std::string mMethodName;
    std::string mLabel;
    InspectorButtonLocations mLocation;
};

}  // namespace VeyraEngine::Attributes
