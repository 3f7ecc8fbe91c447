/*
 * Turns a type into its dotted name, preferring the registry's entry and falling back to the
 * demangled C++ name.
 */
#include "framework/core/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/data/TypeRegistry.h"

namespace VeyraEngine::Utils {

std::string FullTypeName(std::type_index type) {
    if (const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type)) return info->fullName;
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the std::free deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    const std::string_view cpp = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    dotted.reserve(cpp.size());
    for (std::size_t i = 0; i < cpp.size(); ++i) {
        // A pair of colons becomes one dot, the extra ++i skipping the second: "a::B" gives "a.B".
        if (cpp[i] == ':' && i + 1 < cpp.size() && cpp[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += cpp[i];
        }
    }
    return dotted;
}

}  // namespace VeyraEngine::Utils
