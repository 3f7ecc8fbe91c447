/*
 * Lays text out in lines of positioned runs, each in one font, script and direction. The text is
 * split at newlines, and each part becomes a Paragraph that picks a face per character and cuts
 * itself into items. Wrap then chooses where lines end by measuring ranges of the paragraph, and
 * Line turns each range into runs in visual order. Measuring goes through shared fonts, so a run's
 * size, script and direction are set just before it is measured. Missing glyphs and broken words
 * are counted on the way.
 */
#include "engine/backends/shared/text/TextLayout.h"

#include <unicode/uscript.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/backends/shared/text/TextScript.h"

namespace engine {

namespace {
// Spaces that end a line are not part of its width.
bool IsTrailingSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }

struct LineMetrics {
    int ascent, descent, gap;  // descent below the baseline, positive
};

// A face's metrics at `pixels`; none: the boxes drawn for missing characters.
LineMetrics MetricsOf(const std::optional<FontLibrary::Face>& face, int pixels) {
    if (!face) {
        const float px = static_cast<float>(pixels);
        // At 20 pixels this gives an ascent of 16, a descent of 4 and a gap of 4.
        return {static_cast<int>(std::lround(px * 0.8f)), static_cast<int>(std::lround(px * 0.2f)),
                static_cast<int>(std::lround(px * 0.2f))};
    }
    FontLibrary::Instance().Use(*face, pixels);
    TTF_Font* ttf = face->ttf();
    // SDL_ttf gives the descent as a negative number, so its sign is turned. The gap is what the
    // line skip leaves over: 24 - 18 - 5 = 1, or 0 when the skip is smaller than the two together.
    const int ascent = TTF_FontAscent(ttf), descent = -TTF_FontDescent(ttf);
    return {ascent, descent, std::max(0, TTF_FontLineSkip(ttf) - ascent - descent)};
}

// The line box of every line: the metrics of the face that draws Latin capitals in this style,
// whatever the text's script, so that all scripts share one baseline and one pitch.
LineMetrics BaseMetrics(FontStyle style, const std::string& language, int pixels) {
    FontQuery query;
    query.script = USCRIPT_LATIN;
    query.bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    query.italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    query.language = language;
    return MetricsOf(FontLibrary::Instance().FaceFor(U'H', query, std::nullopt), pixels);
}

// No font has the character: it is measured as a box and counted as missing.
constexpr int kNoFace = -1;
// Used only inside AssignFaces, which replaces each one before the items are cut.
constexpr int kAsNeighbour = -2;

// One paragraph: its characters' fonts, scripts and levels, cut into items that share all three.
class Paragraph {
public:
    // `text_` is declared before `scripts_` and `bidi_`, which are built from it. The layout is
    // kept by reference, so it must outlive the paragraph and have its `pixels` set. Faces come
    // before items, as the cuts depend on them.
    Paragraph(std::u16string text, const TextLayout& layout, FontStyle style, const std::string& language)
        : text_(std::move(text)), scripts_(ResolvedScripts(text_)), bidi_(text_), layout_(layout) {
        query_.bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
        query_.italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
        query_.language = language;
        AssignFaces();
        CutItems();
    }

    std::size_t size() const { return text_.size(); }
    std::u16string_view text() const { return text_; }

    std::size_t TrimEnd(std::size_t start, std::size_t end) const {
        while (end > start && IsTrailingSpace(text_[end - 1])) --end;
        return end;
    }

    // Adds up the parts of the items that fall inside the range; an empty range has width 0, which
    // Wrap relies on.
    int Width(std::size_t start, std::size_t end) {
        int width = 0;
        for (const Item& item : items_) {
            const std::size_t a = std::max(start, item.start), b = std::min(end, item.end);
            if (a < b) width += Piece(item, a, b, false).width;
        }
        return width;
    }

    // Adds the line's missing glyphs to `missing` rather than setting it, so one counter serves
    // the whole text.
    LaidLine Line(std::size_t start, std::size_t end, int& missing) {
        LaidLine line;
        line.utf8 = ToUtf8(text_.substr(start, end - start));
        for (const BidiParagraph::Run& run : bidi_.VisualRuns(start, end)) {
            std::vector<LaidRun> pieces;
            for (const Item& item : items_) {
                const std::size_t a = std::max(run.start, item.start), b = std::min(run.end, item.end);
                if (a < b) pieces.push_back(Piece(item, a, b, run.rightToLeft));
            }
            // Items are stored in reading order, while x grows to the right. In a right-to-left
            // run 0-10 with items 0-4 and 4-10, the piece 4-10 is placed first and 0-4 to the
            // right of it.
            if (run.rightToLeft) std::reverse(pieces.begin(), pieces.end());
            for (LaidRun& piece : pieces) {
                const LineMetrics m = MetricsOf(piece.face, layout_.pixels);
                piece.x = line.width;
                piece.ascent = m.ascent;
                line.width += piece.width;
                line.reachAbove = std::max(line.reachAbove, m.ascent);
                line.reachBelow = std::max(line.reachBelow, m.descent);
                if (!piece.face) missing += piece.glyphs;
                line.runs.push_back(std::move(piece));
            }
        }
        return line;
    }

private:
    struct Item {
        std::size_t start, end;
        int face, script;
        int level;
    };
    void AssignFaces() {
        faceOf_.assign(text_.size(), kNoFace);
        std::optional<FontLibrary::Face> previous;
        FontLibrary& fonts = FontLibrary::Instance();
        for (std::size_t i = 0; i < text_.size();) {
            const std::size_t start = i;
            const char32_t c = CodePointAt(text_, i);
            int index = kAsNeighbour;
            if (NeedsGlyph(c)) {
                FontQuery query = query_;
                query.script = scripts_[start];
                // A letter takes the best font for its script; the rest stays in the font before it when it can.
                const auto face = fonts.FaceFor(c, query, HasOwnScript(c) ? std::nullopt : previous);
                index = face ? FaceIndex(*face) : kNoFace;
                if (face) previous = face;
            }
            // A character outside the basic plane takes two UTF-16 units, and both get the same
            // face.
            std::fill(faceOf_.begin() + static_cast<long>(start), faceOf_.begin() + static_cast<long>(i), index);
        }
        // Characters with no glyph join the font before them (at the start, the one after them).
        int last = kAsNeighbour;
        // With faces -2, 0, -2, 1 this pass gives -2, 0, 0, 1, and the backward pass below fills
        // the start: 0, 0, 0, 1.
        for (int& f : faceOf_) {
            if (f == kAsNeighbour) f = last;
            else last = f;
        }
        // If no character needed a glyph, there is no neighbour to copy and the whole paragraph
        // ends up without a face.
        last = kNoFace;
        for (auto f = faceOf_.rbegin(); f != faceOf_.rend(); ++f) {
            if (*f == kAsNeighbour) *f = last;
            else last = *f;
        }
    }

    int FaceIndex(const FontLibrary::Face& face) {
        // Compares the made-up bold and italic too, so one font file can appear here several
        // times.
        auto found = std::find(faces_.begin(), faces_.end(), face);
        if (found != faces_.end()) return static_cast<int>(found - faces_.begin());
        faces_.push_back(face);
        return static_cast<int>(faces_.size() - 1);
    }

    void CutItems() {
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const int level = bidi_.LevelAt(i);
            if (!items_.empty()) {
                Item& last = items_.back();
                // All three must match, because a piece is measured with a single font, script and
                // direction.
                if (last.face == faceOf_[i] && last.script == scripts_[i] && last.level == level) {
                    last.end = i + 1;
                    continue;
                }
            }
            items_.push_back({i, i + 1, faceOf_[i], scripts_[i], level});
        }
    }

    LaidRun Piece(const Item& item, std::size_t a, std::size_t b, bool rightToLeft) {
        LaidRun run;
        run.utf8 = ToUtf8(text_.substr(a, b - a));
        if (item.face != kNoFace) run.face = faces_[static_cast<std::size_t>(item.face)];
        run.script = item.script;
        run.rightToLeft = rightToLeft;
        int others = 0;
        // Counted before the cache is consulted, because a cached entry holds only the width and
        // the caller needs the glyph count as well.
        for (std::size_t i = a; i < b;) (NeedsGlyph(CodePointAt(text_, i)) ? run.glyphs : others) += 1;
        // The item is not part of the key, since a range passed here lies within one item. Wrap
        // measures the same ranges again and again, which the cache makes cheap.
        const auto key = std::make_tuple(a, b, rightToLeft);
        if (auto hit = widths_.find(key); hit != widths_.end()) {
            run.width = hit->second;
            return run;
        }
        if (run.face) {
            // Has to come right before the measuring, as another piece may have left the shared
            // font at a different script or direction.
            layout_.Prepare(run);
            int w = 0, h = 0;
            if (TTF_SizeUTF8(run.face->ttf(), run.utf8.c_str(), &w, &h) == 0)
                run.width = w + FontLibrary::BoldSmear(*run.face, layout_.pixels);
        } else {
            // At 20 pixels a box is 12 wide, so three missing glyphs and one other character take
            // 3 * 12 + 6 = 42.
            run.width = run.glyphs * layout_.boxAdvance() + others * (layout_.boxAdvance() / 2);
        }
        widths_.emplace(key, run.width);
        return run;
    }

    std::u16string text_;
    std::vector<int> scripts_;
    BidiParagraph bidi_;
    const TextLayout& layout_;
    FontQuery query_;
    std::vector<int> faceOf_;
    std::vector<FontLibrary::Face> faces_;
    std::vector<Item> items_;
    std::map<std::tuple<std::size_t, std::size_t, bool>, int> widths_;
};

// Greedy filling: each line takes as many break opportunities as fit; a word that fits no line
// is cut between its characters.
std::vector<std::pair<std::size_t, std::size_t>> Wrap(Paragraph& p, int width, int& brokenWords) {
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    const std::vector<LineBreak> breaks = LineBreaks(p.text());
    std::size_t start = 0, fit = 0;  // fit: the furthest break that fits, 0 while none does
    bool hasFit = false;
    for (std::size_t k = 0; k < breaks.size();) {
        const LineBreak& b = breaks[k];
        // Trimmed before measuring, so that the space after a word does not push the word to the
        // next line.
        const std::size_t end = p.TrimEnd(start, b.at);
        if (p.Width(start, end) <= width) {
            fit = b.at;
            hasFit = true;
            ++k;
            // A hard break at the very end opens no new line here; the last line is added after
            // the loop.
            if (b.hard && fit < p.size()) {
                lines.emplace_back(start, p.TrimEnd(start, fit));
                start = fit;
                hasFit = false;
            }
            continue;
        }
        if (hasFit) {
            lines.emplace_back(start, p.TrimEnd(start, fit));
            start = fit;
            hasFit = false;
            continue;  // the same break again, on the new line
        }
        // Not even one word fits: as many of its characters as fit, at least one.
        const std::vector<std::size_t> chars = CharacterBreaks(p.text().substr(start, end - start));
        std::size_t cut = start + chars.front();
        for (std::size_t c : chars) {
            if (p.Width(start, start + c) > width) break;
            cut = start + c;
        }
        if (cut >= end) {  // a single character wider than the line: it stands alone, too wide
            fit = b.at;
            hasFit = true;
            ++k;
            continue;
        }
        ++brokenWords;
        lines.emplace_back(start, cut);
        start = cut;
    }
    // Adds what is left after the last closed line. An empty paragraph still gives one empty line,
    // so blank lines keep their height.
    if (start < p.size() || lines.empty()) lines.emplace_back(start, p.TrimEnd(start, p.size()));
    return lines;
}
}  // namespace

// The run must have a face; a run of boxes has none and must not come here.
void TextLayout::Prepare(const LaidRun& run) const {
    FontLibrary::Instance().Use(*run.face, pixels);
    TTF_SetFontScriptName(run.face->ttf(), ScriptTag(run.script));
    TTF_SetFontDirection(run.face->ttf(), run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

int TextLayout::boxAdvance() const { return std::max(1, static_cast<int>(std::lround(pixels * 0.6f))); }

TextLayout LayOutText(std::string_view text, int pixels, FontStyle style, int wrapWidth, const std::string& language) {
    TextLayout layout;
    // Set before any paragraph is made, since measuring reads it through the reference to this
    // layout.
    layout.pixels = pixels;
    const LineMetrics base = BaseMetrics(style, language, pixels);
    layout.ascent = base.ascent;
    layout.descent = base.descent;
    layout.gap = base.gap;
    std::size_t start = 0;
    // The end position counts as a start too: "a\n" gives two lines, and an empty text gives one.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::u16string units = ToUtf16(text.substr(start, end - start));
        std::erase(units, u'\r');
        Paragraph paragraph(std::move(units), layout, style, language);
        // Without a positive wrap width, each paragraph stays one line, trailing spaces included.
        if (wrapWidth > 0) {
            for (const auto& [a, b] : Wrap(paragraph, wrapWidth, layout.brokenWords))
                layout.lines.push_back(paragraph.Line(a, b, layout.missingGlyphs));
        } else {
            layout.lines.push_back(paragraph.Line(0, paragraph.size(), layout.missingGlyphs));
        }
        start = end + 1;
    }
    for (const LaidLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
    // Depends only on the number of lines; glyphs of taller fonts show up in each line's
    // reachAbove and reachBelow instead.
    layout.height = static_cast<int>(layout.lines.size()) * layout.pitch();
    return layout;
}

}  // namespace engine
