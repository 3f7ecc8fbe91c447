#pragma once
// Starts a foldable section titled `title`.
#include <string>

#include "framework/editor/InspectorAttribute.h"

namespace VeyraEngine::Attributes {

class AccordionAttribute : public InspectorAttribute {
public:
    explicit AccordionAttribute(std::string title) : mTitle(std::move(title)) {}
    const std::string& Title() const { return mTitle; }

private:
    std::string mTitle;
};

}  // namespace VeyraEngine::Attributes
