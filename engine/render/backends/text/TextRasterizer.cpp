/*
 * Turns a string into a white picture whose alpha is the text, and keeps recent pictures in a
 * cache. RenderText limits its arguments, looks them up and on a miss calls Rasterize, which
 * splits the text into paragraphs, has Layout break and measure them, and then draws the runs into
 * a texture sized to the result. Measuring and drawing both go through Prepare, since the fonts
 * are shared and keep the settings of their last user. PlaceText then positions the picture in its
 * box. Cache, counter and fonts are shared without a lock, so calls must not overlap.
 */
#include "engine/render/backends/text/TextRasterizer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "engine/render/Texture2D.h"
#include "engine/render/backends/text/FontLibrary.h"
#include "engine/render/backends/text/TextScript.h"

namespace engine {

namespace {
constexpr std::size_t kMaxCached = 512;
constexpr int kMaxPixels = 512;  // a bigger text would be a picture of many megabytes

// --- The cache --------------------------------------------------------------------------------

struct Key {
    std::string text;
    int pixels, style, align, wrap;
};
// The same fields as Key without owning the text, so that a lookup copies no string.
struct KeyView {
    std::string_view text;
    int pixels, style, align, wrap;
};
// Being transparent lets find() take a KeyView. Key and KeyView must compare their fields in the
// same order, or lookups would miss entries that are there.
struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return std::make_tuple(std::string_view(a.text), a.pixels, a.style, a.align, a.wrap) <
               std::make_tuple(std::string_view(b.text), b.pixels, b.style, b.align, b.wrap);
    }
};
struct Entry {
    TextPicture picture;
    std::uint64_t lastUse;
};
std::map<Key, Entry, KeyLess>& Cache() {
    static std::map<Key, Entry, KeyLess> cache;
    return cache;
}
// Raised on every hit and insertion, so no two entries share a lastUse and the highest is the
// newest.
std::uint64_t g_useCounter = 0;

// Drops the least recently used quarter.
void Trim() {
    // With 513 entries the cut is the value at index 128 in ascending order, so 129 entries go and
    // 384 stay. The entry just added has the highest use and survives.
    auto& cache = Cache();
    if (cache.size() <= kMaxCached) return;
    std::vector<std::uint64_t> uses;
    uses.reserve(cache.size());
    for (const auto& [key, entry] : cache) uses.push_back(entry.lastUse);
    std::nth_element(uses.begin(), uses.begin() + static_cast<long>(uses.size() / 4), uses.end());
    const std::uint64_t cut = uses[uses.size() / 4];
    std::erase_if(cache, [cut](const auto& item) { return item.second.lastUse <= cut; });
}

// --- Layout -----------------------------------------------------------------------------------

bool NeedsGlyph(char32_t c) { return c > U' ' && c != 0x200C && c != 0x200D && !(c >= 0xFE00 && c <= 0xFE0F); }

// Hangul is left out, so Korean text breaks at its spaces and not between syllables.
bool IsCjk(char32_t c) {
    const Script s = ScriptOf(c);
    return s == Script::Han || s == Script::Kana;
}

// One stretch of text in a single font, script and direction. The UTF-8 form goes to SDL_ttf,
// while the UTF-32 form is for counting letters and boxes.
struct LaidRun {
    std::string utf8;
    std::u32string text;
    std::optional<FontLibrary::Face> face;  // none: boxes
    Script script;
    bool rtl;
    int width = 0, ascent = 0, descent = 0, lineSkip = 0;
};

struct LaidLine {
    std::vector<LaidRun> runs;
    int width = 0, ascent = 0, height = 0;
};

struct Layout {
    int pixels;
    FontStyle style;
    // At 20 pixels a box takes 12; the minimum of 1 keeps tiny sizes from collapsing to no width.
    int boxAdvance() const { return std::max(1, static_cast<int>(std::lround(pixels * 0.6f))); }

    // Requires run.face to be set. Size, style, script and direction belong to the shared font, so
    // this must come right before each measuring or drawing call.
    void Prepare(const LaidRun& run) const {
        FontLibrary::Instance().Use(*run.face, pixels);
        TTF_SetFontScriptName(run.face->font, ScriptTag(run.script == Script::Common ? Script::Latin : run.script));
        TTF_SetFontDirection(run.face->font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    }

    // Measures one line without breaking it. The runs are kept in the order VisualRuns gives them,
    // which Rasterize then draws from left to right.
    LaidLine Line(std::u32string_view line, bool paragraphRtl) const {
        LaidLine out;
        int descent = 0, lineSkip = 0;
        for (TextRun& r : VisualRuns(line, paragraphRtl)) {
            LaidRun run;
            run.face = FontLibrary::Instance().Find(r.script, style, r.text);
            run.script = r.script;
            run.rtl = r.rightToLeft;
            run.utf8 = EncodeUtf8(r.text);
            // Moved last, because Find and EncodeUtf8 above still read it.
            run.text = std::move(r.text);
            int w = 0, h = 0;
            if (run.face) {
                Prepare(run);
                if (TTF_SizeUTF8(run.face->font, run.utf8.c_str(), &w, &h) != 0) w = 0;
                run.ascent = TTF_FontAscent(run.face->font);
                run.descent = TTF_FontDescent(run.face->font);
                run.lineSkip = TTF_FontLineSkip(run.face->font);
            } else {
                for (char32_t c : run.text) w += NeedsGlyph(c) ? boxAdvance() : boxAdvance() / 2;
                run.ascent = static_cast<int>(std::lround(pixels * 0.8f));
                // Negative, like TTF_FontDescent, so the lowest value is the deepest. Boxes at 20
                // pixels have ascent 16, descent -4 and line skip 24, and a line of them is
                // max(24, 16 + 4) = 24 high.
                run.descent = -static_cast<int>(std::lround(pixels * 0.2f));
                run.lineSkip = static_cast<int>(std::lround(pixels * 1.2f));
            }
            run.width = w;
            out.width += w;
            out.ascent = std::max(out.ascent, run.ascent);
            descent = std::min(descent, run.descent);
            lineSkip = std::max(lineSkip, run.lineSkip);
            out.runs.push_back(std::move(run));
        }
        if (out.runs.empty()) {  // an empty line still takes a line's height
            out.ascent = static_cast<int>(std::lround(pixels * 0.8f));
            lineSkip = static_cast<int>(std::lround(pixels * 1.2f));
        }
        out.height = std::max(lineSkip, out.ascent - descent);
        return out;
    }

    // Returns a view into the argument, so the string behind it must outlive the result.
    static std::u32string_view TrimEnd(std::u32string_view s) {
        while (!s.empty() && s.back() == U' ') s.remove_suffix(1);
        return s;
    }

    // Greedy breaking: after spaces and around CJK characters; a word wider than the line stays whole.
    std::vector<std::u32string> Wrap(std::u32string_view paragraph, bool rtl, int width) const {
        std::vector<std::u32string> lines;
        std::u32string current, unit;
        // Adds the pending unit to the current line, or closes that line and starts the next with
        // the unit. The whole trial line is measured again each time, because joined text can have
        // another width than its parts. With room only for "aa", the text "aa bb" yields "aa" and
        // then "bb".
        auto place = [&] {
            std::u32string trial = current + unit;
            // Spaces at the end do not count towards the width, and a unit alone on its line is
            // accepted at any width.
            if (!current.empty() && Line(TrimEnd(trial), rtl).width > width) {
                lines.emplace_back(TrimEnd(current));
                std::size_t lead = unit.find_first_not_of(U' ');
                current = lead == std::u32string::npos ? std::u32string() : unit.substr(lead);
            } else {
                current = std::move(trial);
            }
            unit.clear();
        };
        for (std::size_t i = 0; i < paragraph.size(); ++i) {
            const char32_t c = paragraph[i];
            const char32_t next = i + 1 < paragraph.size() ? paragraph[i + 1] : U'\0';
            unit.push_back(c);
            // Only the last of several spaces allows a break, so "ab  cd" gives the units "ab  "
            // and "cd". A space after a CJK character stays in that character's unit.
            const bool breakAfter = next != U'\0' && ((c == U' ' && next != U' ') || (IsCjk(c) && next != U' ') ||
                                                      (IsCjk(next) && c != U' '));
            if (breakAfter) place();
        }
        if (!unit.empty()) place();
        // Added even when empty, so an empty paragraph still yields one line and keeps its height.
        lines.emplace_back(TrimEnd(current));
        return lines;
    }
};

// Merges the alpha of rendered glyphs into the target and leaves the colour alone. Pixels beyond
// the target are skipped, since glyphs may reach past their measured width.
void BlitCoverage(const SDL_Surface& glyphs, Texture2D& target, int left, int top) {
    const SDL_PixelFormat& f = *glyphs.format;
    if (f.BytesPerPixel != 4) return;
    auto& pixels = target.pixels();
    for (int y = 0; y < glyphs.h; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= target.height()) continue;
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(glyphs.pixels) + y * glyphs.pitch);
        for (int x = 0; x < glyphs.w; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= target.width()) continue;
            const std::uint32_t a = (row[x] & f.Amask) >> f.Ashift;
            if (a == 0) continue;
            std::uint8_t& da = pixels[(static_cast<std::size_t>(ty) * target.width() + tx) * 4 + 3];
            // Laid over what is there instead of replacing it, so overlapping runs do not cut into
            // each other: 128 over 128 gives 128 + 64 = 192. The sum cannot pass 255.
            da = static_cast<std::uint8_t>(a + (da * (255 - a) + 127) / 255);
        }
    }
}

// Draws a one-pixel outline standing on the baseline. With advance 12 and 20 pixels, the inset is
// 2 on each side, leaving a box 8 wide and 14 high.
void DrawBox(Texture2D& target, int left, int baseline, int advance, int pixels) {
    const int x0 = left + std::max(1, advance / 6), x1 = left + advance - std::max(1, advance / 6) - 1;
    const int y0 = baseline - static_cast<int>(std::lround(pixels * 0.7f)), y1 = baseline - 1;
    auto& p = target.pixels();
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (x < 0 || y < 0 || x >= target.width() || y >= target.height()) continue;
            if (y != y0 && y != y1 && x != x0 && x != x1) continue;
            p[(static_cast<std::size_t>(y) * target.width() + x) * 4 + 3] = 255;
        }
}

TextPicture Rasterize(std::string_view text, int pixels, FontStyle style, TextAnchor alignment, int wrapWidth) {
    const Layout layout{pixels, style};
    std::vector<LaidLine> lines;
    const std::u32string all = DecodeUtf8(text);
    std::size_t start = 0;
    // The comparison includes the end, so an empty text gives one empty line and "a\n" gives two
    // lines.
    while (start <= all.size()) {
        std::size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        std::u32string paragraph = all.substr(start, end - start);
        std::erase(paragraph, U'\r');
        const bool rtl = ParagraphIsRightToLeft(paragraph);
        if (wrapWidth > 0) {
            for (const auto& line : layout.Wrap(paragraph, rtl, wrapWidth)) lines.push_back(layout.Line(line, rtl));
        } else {
            lines.push_back(layout.Line(paragraph, rtl));
        }
        start = end + 1;
    }

    // All lines are measured before anything is drawn, since aligning a line needs the widest one.
    // The minimum of 1 keeps the texture from having no size.
    int width = 1, height = 0;
    for (const LaidLine& l : lines) {
        width = std::max(width, l.width);
        height += l.height;
    }
    auto picture = std::make_shared<Texture2D>(width, std::max(height, 1));
    for (std::size_t i = 0; i < picture->pixels().size(); i += 4)  // white, so edges blend to the tint
        picture->pixels()[i] = picture->pixels()[i + 1] = picture->pixels()[i + 2] = 255;

    // The nine alignments count along rows of three, so 5 is in the right column. Only the column
    // matters here; PlaceText applies the row.
    const int column = std::clamp(static_cast<int>(alignment), 0, 8) % 3;
    int missing = 0, top = 0;
    for (const LaidLine& line : lines) {
        int x = column == 0 ? 0 : column == 1 ? (width - line.width) / 2 : width - line.width;
        const int baseline = top + line.ascent;
        for (const LaidRun& run : line.runs) {
            if (run.face) {
                missing += run.face->missing;
                // Nothing is rendered for a blank run, but its width still moves x on below.
                const bool blank = std::none_of(run.text.begin(), run.text.end(), NeedsGlyph);
                if (!blank) {
                    // Laying out the other runs may have changed the shared font since this one
                    // was measured.
                    layout.Prepare(run);
                    if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.face->font, run.utf8.c_str(), {255, 255, 255, 255})) {
                        // The surface starts at the font's ascent, so subtracting the run's own
                        // ascent puts runs of different fonts on one baseline.
                        BlitCoverage(*glyphs, *picture, x, baseline - run.ascent);
                        SDL_FreeSurface(glyphs);
                    }
                }
            } else {
                // Steps by the same advances that Line added up, so the boxes fill exactly the
                // run's width.
                int bx = x;
                for (char32_t c : run.text) {
                    if (NeedsGlyph(c)) {
                        DrawBox(*picture, bx, baseline, layout.boxAdvance(), pixels);
                        ++missing;
                        bx += layout.boxAdvance();
                    } else {
                        bx += layout.boxAdvance() / 2;
                    }
                }
            }
            x += run.width;
        }
        top += line.height;
    }
    picture->MarkChanged();
    return {std::move(picture), missing};
}
}  // namespace

TextPicture RenderText(std::string_view text, int pixels, FontStyle style, TextAnchor alignment, int wrapWidth) {
    // Limited before the key is built, so that requests with the same outcome share one entry:
    // sizes 600 and 512 both become 512.
    pixels = std::clamp(pixels, 1, kMaxPixels);
    wrapWidth = std::max(wrapWidth, 0);
    const KeyView key{text, pixels, static_cast<int>(style), static_cast<int>(alignment), wrapWidth};
    auto& cache = Cache();
    if (auto hit = cache.find(key); hit != cache.end()) {
        hit->second.lastUse = ++g_useCounter;
        return hit->second.picture;
    }
    TextPicture picture = Rasterize(text, pixels, style, alignment, wrapWidth);
    // The stored key owns a copy of the text, because the view belongs to the caller and may not
    // last.
    cache.emplace(Key{std::string(text), key.pixels, key.style, key.align, key.wrap}, Entry{picture, ++g_useCounter});
    Trim();
    return picture;
}

TextPicture RenderText(const DrawCommand& c) {
    // 0 means no wrapping, which also applies to boxes narrower than a pixel. Rounding down keeps
    // lines inside the box.
    const int wrap = c.style.wrap && c.b.x >= 1 ? static_cast<int>(std::floor(c.b.x)) : 0;
    return RenderText(c.text, c.style.fontSize, c.style.fontStyle, c.style.alignment, wrap);
}

// Shares out the space left between box and picture: a picture of 80 x 20 in a box of 200 x 50 at
// (10, 10), centred (4), lands at (70, 25). A picture larger than the box gets a negative share
// and sticks out. Whole pixels keep the text sharp.
Vector2 PlaceText(const DrawCommand& c, const Texture2D& picture) {
    const int index = std::clamp(static_cast<int>(c.style.alignment), 0, 8);
    const float column = static_cast<float>(index % 3) * 0.5f, row = static_cast<float>(index / 3) * 0.5f;
    return {std::round(c.a.x + (c.b.x - static_cast<float>(picture.width())) * column),
            std::round(c.a.y + (c.b.y - static_cast<float>(picture.height())) * row)};
}

void SetFontSearchDirs(std::vector<std::string> dirs) {
    FontLibrary::Instance().SetSearchDirs(std::move(dirs));
    // Cached pictures were drawn with the previous fonts and would otherwise keep being returned.
    Cache().clear();
}

void ResetFontSearchDirs() { SetFontSearchDirs(FontLibrary::DefaultSearchDirs()); }

std::size_t CachedTextCount() { return Cache().size(); }

}  // namespace engine
