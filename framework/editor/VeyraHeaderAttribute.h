#pragma once
// The framework's header over an inspector, with a link to the online documentation.
#include <string>

#include "framework/editor/InspectorAttribute.h"

namespace VeyraEngine::Attributes {

class VeyraHeaderAttribute : public InspectorAttribute {
public:
    // A build setting, like the other links of the framework.
    static constexpr const char* kOnlineDocUrl = "https://veyra-engine.example.org/docs";

    VeyraHeaderAttribute() = default;
    const std::string& OnlineDocUrl() const { return mOnlineDocUrl; }

private:
    std::string mOnlineDocUrl = kOnlineDocUrl;
};

}  // namespace VeyraEngine::Attributes
