/*
 * Turns ICU's C calls into plain values and offsets, with a fallback where a call can fail: an
 * empty string, one left-to-right run, a single break at the end of the text. The break functions
 * share iterators that are opened once and kept in static storage, so two break searches must not
 * overlap. A BidiParagraph keeps its own text and ICU objects, and each line asked of it reuses
 * the same line object.
 */
#include "engine/backends/shared/text/TextScript.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <map>

namespace engine {

bool NeedsGlyph(char32_t c) {
    // The first test drops U+0000 to U+0020 together; the others are zero-width characters and
    // variation selectors, which lie above that range and have to be named.
    return c > U' ' && c != 0x200B && c != 0x200C && c != 0x200D && c != 0x2060 && c != 0xFEFF &&
           !(c >= 0xFE00 && c <= 0xFE0F);
}

namespace {
constexpr UChar32 kReplacement = 0xFFFD;

// A character with one of these values must not switch the current script in ResolvedScripts.
bool IsNeutral(UScriptCode s) { return s == USCRIPT_COMMON || s == USCRIPT_INHERITED || s == USCRIPT_UNKNOWN; }

// The view has no terminator, so each ICU call must get Length(text) along with this pointer.
const UChar* Units(std::u16string_view text) { return reinterpret_cast<const UChar*>(text.data()); }
int32_t Length(std::u16string_view text) { return static_cast<int32_t>(text.size()); }

// One break iterator per kind, kept: opening one loads its rules and dictionaries. The root rules
// (no locale) need the least data.
UBreakIterator* Breaker(UBreakIteratorType type) {
    // Not copyable, so no two slots can close the same iterator.
    struct Owned {
        UBreakIterator* it = nullptr;
        Owned() = default;
        Owned(const Owned&) = delete;
        Owned& operator=(const Owned&) = delete;
        ~Owned() {
            if (it) ubrk_close(it);
        }
    };
    static std::map<int, Owned> open;
    Owned& slot = open[static_cast<int>(type)];
    if (!slot.it) {
        UErrorCode error = U_ZERO_ERROR;
        slot.it = ubrk_open(type, "", nullptr, 0, &error);
        // A failed open leaves the slot null: EachBoundary then returns false, and the next call
        // tries to open again.
        if (U_FAILURE(error)) slot.it = nullptr;
    }
    return slot.it;
}

// Boundaries of `text` found by `it`, past 0.
template <class Visit>
bool EachBoundary(UBreakIterator* it, std::u16string_view text, Visit visit) {
    if (!it) return false;
    UErrorCode error = U_ZERO_ERROR;
    ubrk_setText(it, Units(text), Length(text), &error);
    if (U_FAILURE(error)) return false;
    // Setting the text puts the iterator at 0, so the first ubrk_next gives the first boundary
    // after it. Empty text has none: nothing is visited and the result is still true. The status
    // belongs to the current boundary and must be read before the next step.
    for (int32_t at = ubrk_next(it); at != UBRK_DONE; at = ubrk_next(it))
        visit(static_cast<std::size_t>(at), ubrk_getRuleStatus(it));
    ubrk_setText(it, nullptr, 0, &error);  // the iterator must not keep a pointer into `text`
    return true;
}
}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out(utf8.size(), u'\0');  // never more units than bytes
    int32_t length = 0;
    UErrorCode error = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &length, utf8.data(),
                         static_cast<int32_t>(utf8.size()), kReplacement, nullptr, &error);
    // `length` is what ICU wrote: "é€" is five bytes, so five units shrink to two.
    out.resize(U_SUCCESS(error) ? static_cast<std::size_t>(length) : 0);
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    // A surrogate pair needs four bytes for its two units, within the six reserved.
    std::string out(utf16.size() * 3, '\0');  // a unit never needs more than three bytes
    int32_t length = 0;
    UErrorCode error = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, Units(utf16), Length(utf16), kReplacement,
                       nullptr, &error);
    out.resize(U_SUCCESS(error) ? static_cast<std::size_t>(length) : 0);
    return out;
}

char32_t CodePointAt(std::u16string_view text, std::size_t& i) {
    UChar32 c = 0;
    int32_t at = static_cast<int32_t>(i);
    // U16_NEXT reads the first unit without a bounds check, so i must be below text.size(). It
    // advances by two over a surrogate pair and by one otherwise.
    U16_NEXT(Units(text), at, Length(text), c);
    i = static_cast<std::size_t>(at);
    return static_cast<char32_t>(c);
}

// One pass carries the last real script forward, then the neutral start is filled backwards. In
// "(a б" the bracket is first common, "a" and the space are Latin, "б" is Cyrillic; the last step
// makes the bracket Latin. Text with no letters stays common.
std::vector<int> ResolvedScripts(std::u16string_view text) {
    std::vector<int> scripts(text.size(), USCRIPT_COMMON);
    UScriptCode current = USCRIPT_COMMON;
    std::size_t firstStrong = text.size();
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        UErrorCode error = U_ZERO_ERROR;
        const UScriptCode own = uscript_getScript(static_cast<UChar32>(CodePointAt(text, i)), &error);
        if (U_SUCCESS(error) && !IsNeutral(own)) {
            current = own;
            firstStrong = std::min(firstStrong, start);
        }
        // Covers both units of a surrogate pair, so a script change never splits one.
        std::fill(scripts.begin() + static_cast<long>(start), scripts.begin() + static_cast<long>(i), current);
    }
    if (firstStrong < text.size())
        std::fill(scripts.begin(), scripts.begin() + static_cast<long>(firstStrong), scripts[firstStrong]);
    return scripts;
}

bool HasOwnScript(char32_t c) {
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode own = uscript_getScript(static_cast<UChar32>(c), &error);
    return U_SUCCESS(error) && !IsNeutral(own);
}

const char* ScriptTag(int script) {
    const char* tag = uscript_getShortName(static_cast<UScriptCode>(script));
    return tag && *tag ? tag : "Zyyy";
}

const char* ScriptName(int script) {
    const char* name = uscript_getName(static_cast<UScriptCode>(script));
    return name ? name : "";
}

bool IsCjkScript(int script) {
    switch (static_cast<UScriptCode>(script)) {
        case USCRIPT_HAN:
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
        case USCRIPT_HANGUL:
        case USCRIPT_BOPOMOFO:
            return true;
        default:
            return false;
    }
}

// The line object refers to the paragraph's data, so it is closed first.
struct BidiParagraph::Icu {
    UBiDi* paragraph = nullptr;
    UBiDi* line = nullptr;
    ~Icu() {
        if (line) ubidi_close(line);
        if (paragraph) ubidi_close(paragraph);
    }
};

// ICU keeps a pointer to the text instead of copying it, so it is given the member text_, not the
// caller's view, which may be gone by the time VisualRuns is called.
BidiParagraph::BidiParagraph(std::u16string_view text)
    : text_(text), levels_(text.size(), 0), icu_(std::make_unique<Icu>()) {
    UErrorCode error = U_ZERO_ERROR;
    icu_->paragraph = ubidi_openSized(Length(text_), 0, &error);
    icu_->line = ubidi_open();
    if (U_SUCCESS(error))
        ubidi_setPara(icu_->paragraph, Units(text_), Length(text_), UBIDI_DEFAULT_LTR, nullptr, &error);
    if (U_FAILURE(error) || !icu_->line) {  // left to right throughout
        icu_.reset();
        return;
    }
    rightToLeft_ = (ubidi_getParaLevel(icu_->paragraph) & 1) != 0;
    // ICU reports an error here for empty text; levels_ is then empty too, so nothing is lost.
    if (const UBiDiLevel* levels = ubidi_getLevels(icu_->paragraph, &error); U_SUCCESS(error) && levels)
        std::copy(levels, levels + text_.size(), levels_.begin());
}

BidiParagraph::~BidiParagraph() = default;

std::vector<BidiParagraph::Run> BidiParagraph::VisualRuns(std::size_t start, std::size_t end) const {
    end = std::min(end, text_.size());
    if (start >= end) return {};
    UErrorCode error = U_ZERO_ERROR;
    // Overwrites the shared line object although the method is const, so calls on one paragraph
    // must not overlap.
    if (icu_)
        ubidi_setLine(icu_->paragraph, static_cast<int32_t>(start), static_cast<int32_t>(end), icu_->line, &error);
    if (!icu_ || U_FAILURE(error)) return {{start, end, false}};
    const int32_t count = ubidi_countRuns(icu_->line, &error);
    std::vector<Run> runs;
    for (int32_t i = 0; U_SUCCESS(error) && i < count; ++i) {
        int32_t from = 0, length = 0;
        const UBiDiDirection direction = ubidi_getVisualRun(icu_->line, i, &from, &length);
        // ICU counts from the start of the line: for the line [10, 20), a run at 3 of length 4
        // becomes [13, 17).
        runs.push_back({start + static_cast<std::size_t>(from), start + static_cast<std::size_t>(from + length),
                        direction == UBIDI_RTL});
    }
    return runs;
}

namespace {
bool IsHangul(char32_t c) {
    UErrorCode error = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(c), &error) == USCRIPT_HANGUL && U_SUCCESS(error);
}

// Korean writes spaces between its words and breaks only there (keep-all): a break that ICU
// allows between two Hangul syllables, or between Hangul and a letter or digit it touches, is
// inside a word.
bool InsideHangulWord(std::u16string_view text, std::size_t at) {
    // The end of the text is never inside a word, so its break survives.
    if (at == 0 || at >= text.size()) return false;
    std::size_t before = at - 1;
    // Steps back to the lead unit, so that a character outside the BMP is read whole.
    if (before > 0 && U16_IS_TRAIL(text[before]) && U16_IS_LEAD(text[before - 1])) --before;
    const char32_t left = CodePointAt(text, before);
    std::size_t after = at;
    const char32_t right = CodePointAt(text, after);
    const auto wordy = [](char32_t c) { return u_isalnum(static_cast<UChar32>(c)) != 0; };
    return (IsHangul(left) && wordy(right)) || (IsHangul(right) && wordy(left));
}
}  // namespace

// For "가나 다" ICU offers 1, 3 and 4: 1 lies between two syllables and is dropped, 3 follows the
// space and stays, 4 is the end.
std::vector<LineBreak> LineBreaks(std::u16string_view text) {
    std::vector<LineBreak> breaks;
    const bool ok = EachBoundary(Breaker(UBRK_LINE), text, [&](std::size_t at, int32_t status) {
        const bool hard = status >= UBRK_LINE_HARD && status < UBRK_LINE_HARD_LIMIT;
        if (hard || !InsideHangulWord(text, at)) breaks.push_back({at, hard});
    });
    // Callers can rely on a last entry at text.size(): empty text gives one break at 0, and a
    // failed search gives one unbroken line.
    if (!ok || breaks.empty() || breaks.back().at != text.size()) breaks.push_back({text.size(), false});
    return breaks;
}

std::vector<std::size_t> CharacterBreaks(std::u16string_view text) {
    std::vector<std::size_t> breaks;
    const bool ok = EachBoundary(Breaker(UBRK_CHARACTER), text, [&](std::size_t at, int32_t) { breaks.push_back(at); });
    if (!ok) {  // one per code point
        breaks.clear();
        for (std::size_t i = 0; i < text.size();) {
            CodePointAt(text, i);
            // i has already moved past the code point, so this is its end. An "e" with a separate
            // combining accent gives 1 and 2 here, where ICU would give only 2.
            breaks.push_back(i);
        }
    }
    return breaks;
}

}  // namespace engine
