#pragma once
// Composite formatting: "{0} of {1}" with the arguments' texts in place of the indices. Doubled
// braces give one brace; alignment (",5") and format (":F2") parts are accepted and ignored; an
// index without an argument or a malformed placeholder is kept as written, so bad text never
// throws. Shared by the framework log and the localization.
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/NumberText.h"

namespace VeyraEngine::Utils {

// `fault`, when given, is set to what is wrong with the first placeholder kept as written
// ("\"{7}\" has no argument (1 given)"), and left empty when every brace was used.
std::string CompositeFormat(std::string_view format, std::span<const std::string> args, std::string* fault = nullptr);

// The text of one argument: strings as they are, numbers in their shortest form that reads back
// (10, 2.5, 0.1), booleans as "True" and "False".
inline std::string FormatArgument(std::string_view text) { return std::string(text); }
inline std::string FormatArgument(const char* text) { return text ? std::string(text) : std::string(); }
inline std::string FormatArgument(const std::string& text) { return text; }
inline std::string FormatArgument(bool value) { return value ? "True" : "False"; }
inline std::string FormatArgument(char value) { return std::string(1, value); }
template <class N>
requires(std::is_arithmetic_v<N> && !std::same_as<N, bool> && !std::same_as<N, char>) std::string
    FormatArgument(N value) {
    if constexpr (std::is_same_v<N, float>) return engine::NumberText(value);
    else if constexpr (std::is_floating_point_v<N>) return engine::NumberText(static_cast<double>(value));
    else if constexpr (std::is_signed_v<N>) return engine::NumberText(static_cast<long long>(value));
    else return engine::NumberText(static_cast<unsigned long long>(value));
}

}  // namespace VeyraEngine::Utils
