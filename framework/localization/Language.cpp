/*
 * Converts between Language values and their textual names through one array whose positions are
 * the enumeration's numbers. Both directions use that array, so its order must stay in step with
 * the enumeration.
 */
#include "framework/localization/Language.h"

#include <array>

namespace VeyraEngine::Localization {

namespace {

// Indexed by value.
constexpr std::array<std::string_view, kLanguageCount> kMemberNames = {
    "English",    "French",   "Spanish",   "Italian",    "German",     "Korean", "Chinese",   "Japanese", "Russian",
    "Portuguese", "Polish",   "Bengali",   "Bosnian",    "Catalan",    "Czech",  "Welsh",     "Danish",   "Finnish",
    "Hindi",      "Croatian", "Hungarian", "Indonesian", "Dutch",      "Slovak", "Albanian",  "Serbian",  "Swedish",
    "Swahili",    "Tamil",    "Thai",      "Turkish",    "Vietnamese", "Arabic", "ChineseTW",
};

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

}  // namespace

std::optional<std::string_view> MemberName(Language language) {
    const auto value = static_cast<std::int32_t>(language);
    // Guards the index: 33 gives "ChineseTW", while 34 and -1 give nothing.
    if (value < 0 || value >= kLanguageCount) return std::nullopt;
    return kMemberNames[static_cast<std::size_t>(value)];
}

std::string ToString(Language language) {
    if (const auto name = MemberName(language)) return std::string(*name);
    // A value of 40 becomes "40", which ParseLanguage does not read back.
    return std::to_string(static_cast<std::int32_t>(language));
}

std::optional<Language> ParseLanguage(std::string_view name, bool ignoreCase) {
    // The position found is the value itself: "French" matches at 1. With ignoreCase, "french"
    // matches too; a number such as "1" matches no name.
    for (std::size_t i = 0; i < kMemberNames.size(); ++i)
        if (SameName(kMemberNames[i], name, ignoreCase)) return static_cast<Language>(i);
    return std::nullopt;
}

}  // namespace VeyraEngine::Localization
