#pragma once
// Which writing system each character belongs to, and one line of text cut into runs of one
// script and one direction in the order they appear on screen, left to right. Each run can then
// be shaped with a font for its script; right-to-left runs (Arabic, Hebrew) are shaped right to
// left, numbers inside them stay left to right.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Script { Common, Latin, Greek, Cyrillic, Arabic, Hebrew, Devanagari, Bengali, Tamil, Thai, Han, Kana, Hangul };

// Common for spaces, digits, punctuation and symbols; marks take the script of what they follow.
Script ScriptOf(char32_t c);
bool IsRightToLeft(Script s);
// The four-letter script tag text shaping expects ("Latn", "Arab"...).
const char* ScriptTag(Script s);

// Broken bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

struct TextRun {
    std::u32string text;   // in reading order
    Script script;         // of the run's letters (Common: none)
    bool rightToLeft;
};

// The paragraph's direction: that of its first letter with a direction of its own.
bool ParagraphIsRightToLeft(std::u32string_view paragraph);
// Runs of a line in screen order (a simplified bidirectional layout: letters, numbers, neutrals).
std::vector<TextRun> VisualRuns(std::u32string_view line, bool paragraphRightToLeft);

}  // namespace engine
