/*
 * Cuts one line of mixed-script text into pieces that can each be shaped on their own. UTF-8 bytes
 * are decoded to code points, a range table gives each code point its script, and the script gives
 * it a direction kind. VisualRuns turns those kinds into levels, where an odd level reads right to
 * left, groups neighbours of equal level and compatible script into runs, and puts the runs in
 * screen order. The paragraph's direction is an input to that step, which ParagraphIsRightToLeft
 * can supply. No state is kept between calls.
 */
#include "engine/render/backends/text/TextScript.h"

#include <algorithm>

namespace engine {

namespace {
// Both ends are inclusive. The ranges do not overlap, so their order in the table does not matter;
// with an overlap the earlier entry would win.
struct Range {
    char32_t first, last;
    Script script;
};

// Letters of the scripts the game's languages use; everything else is Common.
constexpr Range kRanges[] = {
    {U'A', U'Z', Script::Latin},         {U'a', U'z', Script::Latin},        {0x00AA, 0x00AA, Script::Latin},
    {0x00BA, 0x00BA, Script::Latin},     {0x00C0, 0x00D6, Script::Latin},    {0x00D8, 0x00F6, Script::Latin},
    {0x00F8, 0x02AF, Script::Latin},     {0x1E00, 0x1EFF, Script::Latin},    {0x0370, 0x03FF, Script::Greek},
    {0x1F00, 0x1FFF, Script::Greek},     {0x0400, 0x052F, Script::Cyrillic}, {0x0590, 0x05FF, Script::Hebrew},
    {0xFB1D, 0xFB4F, Script::Hebrew},    {0x0600, 0x06FF, Script::Arabic},   {0x0750, 0x077F, Script::Arabic},
    {0x08A0, 0x08FF, Script::Arabic},    {0xFB50, 0xFDFF, Script::Arabic},   {0xFE70, 0xFEFF, Script::Arabic},
    {0x0900, 0x097F, Script::Devanagari}, {0xA8E0, 0xA8FF, Script::Devanagari}, {0x0980, 0x09FF, Script::Bengali},
    {0x0B80, 0x0BFF, Script::Tamil},     {0x0E00, 0x0E7F, Script::Thai},     {0x1100, 0x11FF, Script::Hangul},
    {0x3130, 0x318F, Script::Hangul},    {0xAC00, 0xD7AF, Script::Hangul},   {0x3040, 0x30FF, Script::Kana},
    {0x31F0, 0x31FF, Script::Kana},      {0xFF66, 0xFF9F, Script::Kana},     {0x2E80, 0x2FDF, Script::Han},
    {0x3000, 0x303F, Script::Han},       {0x3400, 0x4DBF, Script::Han},      {0x4E00, 0x9FFF, Script::Han},
    {0xF900, 0xFAFF, Script::Han},       {0xFF00, 0xFF65, Script::Han},      {0x20000, 0x2FFFF, Script::Han},
};

// Combining accents, Arabic and Hebrew vowel signs, the zero-width joiner and non-joiner, and
// variation selectors. Signs of the Indic scripts and Thai are not listed: they lie in their
// script's own range and are classified like its letters.
bool IsMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x0591 && c <= 0x05C7) ||
           c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9); }

// What a character does to the direction of the text around it.
enum class Kind { Left, Right, Number, Neutral };

struct Classified {
    Kind kind;
    Script script;
};

// Marks and joiners join the character before them.
std::vector<Classified> Classify(std::u32string_view line) {
    std::vector<Classified> out;
    out.reserve(line.size());
    for (char32_t c : line) {
        // Copying the whole entry gives the mark the kind and script of its base, so the two are
        // not split into different runs. A mark that opens the line has nothing to copy and is
        // classified by its own range.
        if (IsMark(c) && !out.empty()) {
            out.push_back(out.back());
            continue;
        }
        // Tested before ScriptOf because the Arabic digits also lie in the Arabic range and would
        // otherwise count as right-to-left letters. They keep the Arabic script, while ASCII
        // digits stay Common and join the script around them.
        if (IsDigit(c)) {
            out.push_back({Kind::Number, c >= 0x0660 ? Script::Arabic : Script::Common});
            continue;
        }
        const Script s = ScriptOf(c);
        if (s == Script::Common) out.push_back({Kind::Neutral, s});
        else out.push_back({IsRightToLeft(s) ? Kind::Right : Kind::Left, s});
    }
    return out;
}
}  // namespace

Script ScriptOf(char32_t c) {
    for (const Range& r : kRanges)
        if (c >= r.first && c <= r.last) return r.script;
    return Script::Common;
}

bool IsRightToLeft(Script s) { return s == Script::Arabic || s == Script::Hebrew; }

// The tags are ISO 15924 codes. The switch has no default, so a compiler can warn when a new
// Script value is left out.
const char* ScriptTag(Script s) {
    switch (s) {
        case Script::Latin: return "Latn";
        case Script::Greek: return "Grek";
        case Script::Cyrillic: return "Cyrl";
        case Script::Arabic: return "Arab";
        case Script::Hebrew: return "Hebr";
        case Script::Devanagari: return "Deva";
        case Script::Bengali: return "Beng";
        case Script::Tamil: return "Taml";
        case Script::Thai: return "Thai";
        case Script::Han: return "Hani";
        case Script::Kana: return "Kana";
        case Script::Hangul: return "Hang";
        case Script::Common: break;
    }
    return "Zyyy";
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The number of continuation bytes the lead byte announces. A stray continuation byte
        // (0x80 to 0xBF) gives 0 and bytes from 0xF8 up fall through to 2, so the next test has to
        // catch both before the length is used.
        const int extra = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        if (b >= 0x80 && (extra == 0 || b >= 0xF8)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Takes the payload bits of the lead byte; each continuation byte then adds six more. The
        // euro sign, E2 82 AC, starts as 0x02, becomes 0x82 and ends as 0x20AC.
        char32_t c = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : extra == 1 ? b & 0x1Fu : b;
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            // Running out of input counts as a cut sequence too, so nothing past the end is read.
            if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (static_cast<unsigned char>(s[j]) & 0x3Fu);
        }
        if (!ok) {  // a cut sequence: only its first byte is lost, the rest is read again
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Here the sequence was complete, so all its bytes are consumed for one U+FFFD. F4 90 80
        // 80 decodes to 0x110000, just past the Unicode limit, and ends up here.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        out.push_back(c);
        i = j;
    }
    return out;
}

// The thresholds are the first values that no longer fit in 7, 11 and 16 payload bits. U+20AC
// takes the three-byte branch and gives E2 82 AC.
std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool ParagraphIsRightToLeft(std::u32string_view paragraph) {
    for (char32_t c : paragraph) {
        const Script s = ScriptOf(c);
        // Marks are skipped because some of them, such as the Arabic vowel signs, lie inside a
        // script's range. "123 abc" is decided by the 'a'; a paragraph of only Common characters
        // counts as left to right.
        if (s != Script::Common && !IsMark(c)) return IsRightToLeft(s);
    }
    return false;
}

// Level 0 is left-to-right text, 1 right-to-left text, and 2 left-to-right text or numbers within
// a right-to-left setting. In a left-to-right paragraph, "ab ", two Hebrew letters with a space,
// and "12" get levels 0, 1 and 2, and come out as "ab ", "12", then the Hebrew run.
std::vector<TextRun> VisualRuns(std::u32string_view line, bool paragraphRtl) {
    const std::vector<Classified> chars = Classify(line);
    const std::size_t n = chars.size();
    const Kind paragraph = paragraphRtl ? Kind::Right : Kind::Left;

    // Direction of each character: letters their own; numbers count as the letters before them
    // for the neutrals around them; neutrals take the direction shared by both sides, else the
    // paragraph's. Numbers themselves always read left to right.
    std::vector<Kind> context(n);
    // Until the first letter, the paragraph's direction stands in, so a number that opens a
    // right-to-left line has right-to-left context.
    Kind lastStrong = paragraph;
    for (std::size_t i = 0; i < n; ++i) {
        if (chars[i].kind == Kind::Left || chars[i].kind == Kind::Right) lastStrong = chars[i].kind;
        context[i] = chars[i].kind == Kind::Number ? lastStrong : chars[i].kind;
    }
    std::vector<int> level(n);
    const int base = paragraphRtl ? 1 : 0;
    for (std::size_t i = 0; i < n;) {
        if (context[i] != Kind::Neutral) {
            const bool rtl = context[i] == Kind::Right;
            // Level 2 keeps the number a run of its own beside level 1 text, so it moves with that
            // text on screen but is still read left to right.
            if (chars[i].kind == Kind::Number) level[i] = rtl || base == 1 ? 2 : base;
            else level[i] = rtl ? 1 : (base == 1 ? 2 : 0);
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < n && context[j] == Kind::Neutral) ++j;
        // The ends of the line count as the paragraph's direction. In a left-to-right paragraph a
        // space between two Hebrew words gets level 1 and stays with them; one between a Latin and
        // a Hebrew word gets level 0.
        const Kind before = i > 0 ? context[i - 1] : paragraph;
        const Kind after = j < n ? context[j] : paragraph;
        const Kind resolved = before == after ? before : paragraph;
        for (std::size_t k = i; k < j; ++k) level[k] = resolved == Kind::Right ? 1 : (base == 1 ? 2 : 0);
        i = j;
    }
    // Trailing spaces sit at the paragraph's level.
    for (std::size_t i = n; i-- > 0 && chars[i].kind == Kind::Neutral && line[i] == U' ';) level[i] = base;

    // Runs of one level and one script (neutrals and numbers join the script around them).
    std::vector<TextRun> runs;
    std::vector<int> runLevels;
    // The script of the last character that had one. Common characters borrow it, so a comma after
    // Thai letters stays in the Thai run.
    Script current = Script::Common;
    for (std::size_t i = 0; i < n; ++i) {
        Script s = chars[i].script;
        if (s == Script::Common) s = current;
        // Only a change of level or two different real scripts split a run. In "(a" the run starts
        // as Common and becomes Latin at the 'a' without a split.
        const bool startsRun = runs.empty() || runLevels.back() != level[i] ||
                               (s != Script::Common && runs.back().script != Script::Common && s != runs.back().script);
        if (startsRun) {
            runs.push_back({{}, s, level[i] % 2 == 1});
            runLevels.push_back(level[i]);
        } else if (runs.back().script == Script::Common) {
            runs.back().script = s;
        }
        runs.back().text.push_back(line[i]);
        if (chars[i].script != Script::Common) current = chars[i].script;
    }
    // Neutral-only runs at the start take the script that follows them.
    for (std::size_t i = runs.size(); i-- > 1;)
        if (runs[i - 1].script == Script::Common) runs[i - 1].script = runs[i].script;

    // Reverse every stretch of runs at or above each odd level, from the highest level down.
    if (runs.empty()) return runs;
    const int highest = *std::max_element(runLevels.begin(), runLevels.end());
    // With levels 0, 1, 2 the pass for 2 leaves the single last run in place, and the pass for 1
    // swaps the last two. Only whole runs move: the text inside each stays in reading order, and
    // rightToLeft tells how to shape it.
    for (int l = highest; l >= 1; --l) {
        for (std::size_t i = 0; i < runs.size();) {
            if (runLevels[i] < l) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < runs.size() && runLevels[j] >= l) ++j;
            std::reverse(runs.begin() + static_cast<long>(i), runs.begin() + static_cast<long>(j));
            // The levels move with their runs because the pass for the next lower level searches
            // the new order.
            std::reverse(runLevels.begin() + static_cast<long>(i), runLevels.begin() + static_cast<long>(j));
            i = j;
        }
    }
    return runs;
}

}  // namespace engine
