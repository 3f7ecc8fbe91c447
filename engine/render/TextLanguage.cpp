/*
 * Holds the interface's one language code and tells from a code's primary part whether it is
 * written right to left.
 */
#include "engine/render/TextLanguage.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

namespace {
std::string& Current() {
    static std::string code;
    return code;
}
}  // namespace

const std::string& TextLanguage() { return Current(); }

void SetTextLanguage(std::string code) { Current() = std::move(code); }

bool WritesRightToLeft(std::string_view code) {
    // "he-IL" is cut to "he" and a bare code stays whole; the comparison is case-sensitive, so
    // "AR" does not match.
    const std::string_view primary = code.substr(0, code.find_first_of("-_"));
    constexpr std::array<std::string_view, 7> kRightToLeft{"ar", "he", "iw", "fa", "ur", "yi", "ps"};
    return std::find(kRightToLeft.begin(), kRightToLeft.end(), primary) != kRightToLeft.end();
}

bool TextLanguageIsRightToLeft() { return WritesRightToLeft(Current()); }

}  // namespace engine
