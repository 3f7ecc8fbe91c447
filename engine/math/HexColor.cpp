/*
 * Converts between hexadecimal text and float colour channels, one byte per channel. Parsing takes
 * bare digits, while formatting adds '#' and drops alpha, so its output needs the '#' removed
 * before it can be parsed back.
 */
#include "engine/math/HexColor.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> ParseHexColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < digits.size() / 2; ++i) {
        const int high = HexDigit(digits[2 * i]), low = HexDigit(digits[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128, about 0.502; dividing by 255 makes FF exactly 1.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string CssHexColor(Color colour) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "#";
    for (const float v : {colour.r, colour.g, colour.b}) {
        // A channel of 0.5 becomes 127.5, rounds to 128 and prints as 80.
        const int byte = static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
    }
    return out;
}

}  // namespace engine
