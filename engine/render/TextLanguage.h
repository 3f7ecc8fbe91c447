#pragma once
// The language of the interface's texts (a code such as "th", "ja" or "zh-tw"; "" when not
// known). Text drawing picks fonts for it: the same Chinese character has Chinese and Japanese
// forms.
#include <string>
#include <string_view>

namespace engine {

const std::string& TextLanguage();
void SetTextLanguage(std::string code);
// The interface's language reads right to left (Arabic, Hebrew, Persian, Urdu): layouts marked
// for it are mirrored.
bool TextLanguageIsRightToLeft();
// Languages written right to left, by their code ("ar", "he-IL", "fa_IR"); "" is not one.
bool WritesRightToLeft(std::string_view languageCode);

}  // namespace engine
