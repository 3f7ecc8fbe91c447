#pragma once
// The full dotted name of a C++ type ("VeyraEngine.Interpolations.DoubleColor"): the name it was
// registered under, otherwise its C++ name with "::" read as ".".
#include <string>
#include <typeindex>

namespace VeyraEngine::Utils {

std::string FullTypeName(std::type_index type);

}  // namespace VeyraEngine::Utils
