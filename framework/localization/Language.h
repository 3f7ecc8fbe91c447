#pragma once
// The 34 languages the localization knows. A member's name is the language's textual form: it is
// what the stored settings keep, what flag paths are built from and what Locale::Name holds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VeyraEngine::Localization {

enum class Language : std::int32_t {
    English = 0,
    French = 1,
    Spanish = 2,
    Italian = 3,
    German = 4,
    Korean = 5,
    Chinese = 6,
    Japanese = 7,
    Russian = 8,
    Portuguese = 9,
    Polish = 10,
    Bengali = 11,
    Bosnian = 12,
    Catalan = 13,
    Czech = 14,
    Welsh = 15,
    Danish = 16,
    Finnish = 17,
    Hindi = 18,
    Croatian = 19,
    Hungarian = 20,
    Indonesian = 21,
    Dutch = 22,
    Slovak = 23,
    Albanian = 24,
    Serbian = 25,
    Swedish = 26,
    Swahili = 27,
    Tamil = 28,
    Thai = 29,
    Turkish = 30,
    Vietnamese = 31,
    Arabic = 32,
    ChineseTW = 33,
};

inline constexpr int kLanguageCount = 34;

// The member name, or nothing for a value outside the enumeration.
std::optional<std::string_view> MemberName(Language language);
// The textual form: the member name, or the number for a value that has none.
std::string ToString(Language language);
// The member with this name (exact, or folding ASCII letter case when asked); nothing otherwise.
std::optional<Language> ParseLanguage(std::string_view name, bool ignoreCase = false);

}  // namespace VeyraEngine::Localization
