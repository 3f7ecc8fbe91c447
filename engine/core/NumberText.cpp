/*
 * Turns numbers into plain text. A float or double is printed in scientific form with one more
 * digit each time until parsing gives the value back, then its digits and exponent are laid out
 * again without an exponent. Integers go straight to std::to_string.
 */
#include "engine/core/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

// Parsing has to happen in the value's own type: 0.1f reads back from one digit as a float, but
// compared as a double it would need many more.
template <class F>
F ReadBack(const char* text);
template <>
float ReadBack<float>(const char* text) {
    return std::strtof(text, nullptr);
}
template <>
double ReadBack<double>(const char* text) {
    return std::strtod(text, nullptr);
}

// Writes `digits` (no point) scaled by 10^exponent of its first digit in plain positional form.
std::string Positional(bool negative, std::string_view digits, int exponent) {
    std::string out = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) {
        // Digits "1" with exponent -4 give "0.", three zeros and "1": 0.0001.
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else if (exponent + 1 >= count) {
        // Digits "1" with exponent 5 are padded with five zeros: 100000.
        out += digits;
        out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(exponent + 1));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return out;
}

template <class F>
std::string Shortest(F value, int maxDigits) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    // The fewest significant digits that read back bit for bit, found in scientific form.
    char buffer[64];
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
        if (ReadBack<F>(buffer) == value || digits == maxDigits) break;
    }
    std::string_view text(buffer);
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t e = text.find('e');
    // 2.5 is printed as "2.5e+00", so the digits are "25", the exponent is 0 and the point goes
    // after the first digit.
    const int exponent = std::atoi(text.data() + e + 1);
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return Positional(negative, digits, exponent);
}

}  // namespace

// 9 significant digits are enough to tell any two floats apart, 17 any two doubles.
std::string NumberText(float value) { return Shortest(value, 9); }
std::string NumberText(double value) { return Shortest(value, 17); }
std::string NumberText(long long value) { return std::to_string(value); }
std::string NumberText(unsigned long long value) { return std::to_string(value); }

}  // namespace engine
