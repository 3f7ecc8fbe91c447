/*
 * Keeps one process-wide list of extension methods, which Register appends to and Of filters by
 * declaring type.
 */
#include "framework/reflection/ExtensionMethods.h"

#include <deque>

namespace VeyraEngine::Utils {

namespace {
// A deque keeps the addresses handed out stable as methods register.
std::deque<ExtensionMethodInfo>& All() {
    // Built on first use, so static initializers elsewhere can register in whatever order they
    // run.
    static std::deque<ExtensionMethodInfo> all;
    return all;
}
}  // namespace

// Duplicates are not checked: registering a method twice lists it twice.
void ExtensionMethods::Register(std::string declaringType, std::string name, std::type_index extendedType) {
    All().push_back({std::move(name), std::move(declaringType), extendedType});
}

std::vector<const ExtensionMethodInfo*> ExtensionMethods::Of(std::string_view declaringType) {
    std::vector<const ExtensionMethodInfo*> found;
    for (const ExtensionMethodInfo& method : All())
        if (method.declaringType == declaringType) found.push_back(&method);
    return found;
}

}  // namespace VeyraEngine::Utils
