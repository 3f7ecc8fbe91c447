#pragma once
// The extension methods of the framework's static classes: operations whose first parameter is
// the type they extend. The engine's registry lists instance methods only, so the static classes
// that offer extensions name them here, under the full name they are registered with.
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace VeyraEngine::Utils {

struct ExtensionMethodInfo {
    std::string name;
    std::string declaringType;                    // full name of the static class
    std::type_index extendedType = typeid(void);  // the first parameter's type
};

class ExtensionMethods {
public:
    static void Register(std::string declaringType, std::string name, std::type_index extendedType);
    // In registration order.
    static std::vector<const ExtensionMethodInfo*> Of(std::string_view declaringType);
};

}  // namespace VeyraEngine::Utils
