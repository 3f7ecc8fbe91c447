#pragma once
// What the Unicode rules say about a paragraph of text, from ICU: its writing systems, its
// bidirectional levels and order on screen, and where its lines may break (with a dictionary for
// Thai and the no-break rules of Chinese and Japanese punctuation). Offsets count UTF-16 units,
// ICU's own form. Only the text drawing code includes this header.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Broken bytes become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
// The code point at i and the index after it (a lone surrogate reads as itself).
char32_t CodePointAt(std::u16string_view text, std::size_t& i);

// False for characters drawn with no glyph of their own: spaces, joiners, variation selectors,
// controls.
bool NeedsGlyph(char32_t c);

// The writing system of each unit, as ICU script codes: characters common to every script
// (spaces, digits, punctuation) and marks take the script of the letters before them (at the
// start, of the letters after them).
std::vector<int> ResolvedScripts(std::u16string_view text);
// True for letters of a writing system of their own; false for spaces, digits, punctuation and
// marks, which belong to whatever they stand in.
bool HasOwnScript(char32_t c);
// ISO 15924 tag for shaping ("Arab", "Thai"; "Zyyy" for common) and the English script name
// ("Arabic", "Thai").
const char* ScriptTag(int script);
const char* ScriptName(int script);
// Han, kana, Hangul and Bopomofo: the scripts whose shared characters have national forms.
bool IsCjkScript(int script);

// The paragraph's bidirectional levels (odd: right to left); its direction is that of its first
// strong letter, left to right when it has none.
class BidiParagraph {
public:
    explicit BidiParagraph(std::u16string_view text);
    ~BidiParagraph();
    bool rightToLeft() const { return rightToLeft_; }
    int LevelAt(std::size_t i) const { return levels_[i]; }

    // The runs of one direction of the line [start, end), in screen order from left to right.
    struct Run {
        std::size_t start, end;
        bool rightToLeft;
    };
    std::vector<Run> VisualRuns(std::size_t start, std::size_t end) const;

private:
    std::u16string text_;
    std::vector<unsigned char> levels_;
    bool rightToLeft_ = false;
    struct Icu;
    std::unique_ptr<Icu> icu_;
};

// Offsets after which a line may end (ascending, the last one the end of the text); `hard` marks
// mandatory breaks. ICU's root rules for every language: the dictionary finds Thai words, and
// Chinese and Japanese are broken strictly (no line starts with closing punctuation, a small
// kana or a prolonged sound mark), and Korean only between words (at its spaces).
struct LineBreak {
    std::size_t at;
    bool hard;
};
std::vector<LineBreak> LineBreaks(std::u16string_view text);
// Offsets between user-perceived characters, for breaking a word that fits no line.
std::vector<std::size_t> CharacterBreaks(std::u16string_view text);

}  // namespace engine
