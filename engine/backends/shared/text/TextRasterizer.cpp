#include "engine/backends/shared/text/TextRasterizer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "engine/backends/shared/text/FontLibrary.h"
#include "engine/backends/shared/text/TextLayout.h"
#include "engine/backends/shared/text/TextScript.h"
#include "engine/core/Debug.h"
#include "engine/render/TextLanguage.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
constexpr std::size_t kMaxCached = 512;
constexpr int kMaxPixels = 512;  // a bigger text would be a picture of many megabytes

// --- The cache --------------------------------------------------------------------------------

struct Key {
    std::string text;
    int pixels, style, align, wrap;
    std::string language;
};
struct KeyView {
    std::string_view text;
    int pixels, style, align, wrap;
    std::string_view language;
};
struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return std::make_tuple(std::string_view(a.text), a.pixels, a.style, a.align, a.wrap,
                               std::string_view(a.language)) < std::make_tuple(std::string_view(b.text), b.pixels,
                                                                               b.style, b.align, b.wrap,
                                                                               std::string_view(b.language));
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
std::uint64_t g_useCounter = 0;

// Drops the least recently used quarter.
void Trim() {
    auto& cache = Cache();
    if (cache.size() <= kMaxCached) return;
    std::vector<std::uint64_t> uses;
    uses.reserve(cache.size());
    for (const auto& [key, entry] : cache) uses.push_back(entry.lastUse);
    std::nth_element(uses.begin(), uses.begin() + static_cast<long>(uses.size() / 4), uses.end());
    const std::uint64_t cut = uses[uses.size() / 4];
    std::erase_if(cache, [cut](const auto& item) { return item.second.lastUse <= cut; });
}

// --- Drawing ----------------------------------------------------------------------------------

// `strongest`: keeps the larger coverage (a copy drawn over itself) instead of laying one over.
void BlitCoverage(const SDL_Surface& glyphs, Texture2D& target, int left, int top, bool strongest = false) {
    const SDL_PixelFormat& f = *glyphs.format;
    if (f.BytesPerPixel != 4) return;
    auto& pixels = target.pixels();
    for (int y = 0; y < glyphs.h; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= target.height()) continue;
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(glyphs.pixels) + y * glyphs.pitch);
        for (int x = 0; x < glyphs.w; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= target.width()) continue;
            const std::uint32_t a = (row[x] & f.Amask) >> f.Ashift;
            if (a == 0) continue;
            std::uint8_t& da = pixels[(static_cast<std::size_t>(ty) * target.width() + tx) * 4 + 3];
            da = strongest ? std::max<std::uint8_t>(da, static_cast<std::uint8_t>(a))
                           : static_cast<std::uint8_t>(a + (da * (255 - a) + 127) / 255);
        }
    }
}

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

bool IsOrphan(const TextLayout& layout) {
    if (layout.lines.size() < 2) return false;
    int glyphs = 0;
    for (const LaidRun& run : layout.lines.back().runs) glyphs += run.glyphs;
    return glyphs == 1;
}

// Ink is what a picture shows above a faint edge's coverage.
constexpr std::uint32_t kInked = 24;

// The inked box of a picture, grown one glyph picture or box at a time, clipped to the picture.
class InkBox {
public:
    InkBox(int width, int height) : width_(width), height_(height) {}
    void Add(int left, int top, int right, int bottom) {  // inclusive
        left = std::max(left, 0), top = std::max(top, 0);
        right = std::min(right, width_ - 1), bottom = std::min(bottom, height_ - 1);
        if (left > right || top > bottom) return;
        left_ = std::min(left_, left), top_ = std::min(top_, top);
        right_ = std::max(right_, right), bottom_ = std::max(bottom_, bottom);
    }
    // The inked part of a run's glyph picture with its top left corner at (left, top), drawn
    // again `smear` pixels to the right.
    void AddGlyphs(const SDL_Surface& glyphs, int left, int top, int smear) {
        const SDL_PixelFormat& f = *glyphs.format;
        if (f.BytesPerPixel != 4) return;
        int l = glyphs.w, t = glyphs.h, r = -1, b = -1;
        for (int y = 0; y < glyphs.h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(glyphs.pixels) +
                                                                     y * glyphs.pitch);
            for (int x = 0; x < glyphs.w; ++x)
                if (((row[x] & f.Amask) >> f.Ashift) > kInked) {
                    l = std::min(l, x), r = std::max(r, x);
                    t = std::min(t, y), b = std::max(b, y);
                }
        }
        if (r >= 0) Add(left + l, top + t, left + r + smear, top + b);
    }
    Rect rect() const {
        if (right_ < 0) return {};
        return {static_cast<float>(left_), static_cast<float>(top_), static_cast<float>(right_ - left_ + 1),
                static_cast<float>(bottom_ - top_ + 1)};
    }

private:
    int width_, height_;
    int left_ = std::numeric_limits<int>::max(), top_ = std::numeric_limits<int>::max(), right_ = -1, bottom_ = -1;
};

// --- Missing fonts ----------------------------------------------------------------------------

// Boxes on screen with nothing in the log leave a player's report unexplained: said once per
// language and script. Not while a fetched font is on its way, as its boxes are only for now.
void SayMissingFontsOnce(const TextLayout& layout, const std::string& language) {
    if (layout.missingGlyphs == 0 || FontFilesPending()) return;
    static std::set<std::pair<std::string, int>> said;
    for (const LaidLine& line : layout.lines)
        for (const LaidRun& run : line.runs) {
            if (run.face || run.glyphs == 0 || !said.emplace(language, run.script).second) continue;
            Debug::LogWarning(
                std::string("Text drawing: no font has the ") + ScriptName(run.script) + " letters of the " +
                (language.empty() ? std::string("interface") : "\"" + language + "\"") +
                " texts, drawn as boxes; the fonts of " + FontPackageFor(ScriptTag(run.script)) + " draw them");
        }
}

// Where a laid-out text's lines sit in its picture, and how big the picture is.
struct Frame {
    int above = 0;  // room above the first line box for what its fonts ink higher
    int width = 1, height = 1;
    int column = 0;  // 0 left, 1 centre, 2 right
    int LineLeft(const LaidLine& line) const {
        return column == 0 ? 0 : column == 1 ? (width - line.width) / 2 : width - line.width;
    }
};

Frame FrameOf(const TextLayout& layout, TextAnchor alignment) {
    // Room for what the lines' fonts ink beyond the line boxes, above the first and below the last.
    int above = 0, below = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        above = std::max(above, layout.lines[i].reachAbove - layout.baseline(i));
        below = std::max(below, layout.baseline(i) + layout.lines[i].reachBelow - layout.height);
    }
    return {above, std::max(layout.width, 1), std::max(above + layout.height + below, 1),
            std::clamp(static_cast<int>(alignment), 0, 8) % 3};
}

// Goes over the laid-out text as its picture shows it: each run's glyphs drawn where they sit on
// their line, a box for each character no font has. Gives the measure, and draws into `picture`
// (of the frame's size) when there is one; without, each run's glyph picture is dropped as soon
// as its ink is known. One walk for both, so that a measure and a picture never disagree.
TextMeasure Trace(const TextLayout& layout, const Frame& frame, Texture2D* picture) {
    const int pixels = layout.pixels;
    InkBox ink(frame.width, frame.height);
    TextMeasure out;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const LaidLine& line = layout.lines[i];
        out.texts.push_back(line.utf8);
        const int left = frame.LineLeft(line);
        const int baseline = frame.above + layout.baseline(i);
        for (const LaidRun& run : line.runs) {
            const int x = left + run.x;
            if (!run.face) {
                const int advance = layout.boxAdvance(), inset = std::max(1, advance / 6);
                for (int k = 0; k < run.glyphs; ++k) {
                    const int boxLeft = x + k * advance;
                    ink.Add(boxLeft + inset, baseline - static_cast<int>(std::lround(pixels * 0.7f)),
                            boxLeft + advance - inset - 1, baseline - 1);
                    if (picture) DrawBox(*picture, boxLeft, baseline, advance, pixels);
                }
                continue;
            }
            if (run.glyphs == 0) continue;
            layout.Prepare(run);
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.face->ttf(), run.utf8.c_str(), {255, 255, 255, 255})) {
                const int glyphTop = baseline - TTF_FontAscent(run.face->ttf());
                const int smear = FontLibrary::BoldSmear(*run.face, pixels);
                ink.AddGlyphs(*glyphs, x, glyphTop, smear);
                if (picture) {
                    BlitCoverage(*glyphs, *picture, x, glyphTop);
                    for (int dx = 1; dx <= smear; ++dx) BlitCoverage(*glyphs, *picture, x + dx, glyphTop, true);
                }
                SDL_FreeSurface(glyphs);
            }
        }
    }
    out.missingGlyphs = layout.missingGlyphs;
    out.brokenWords = layout.brokenWords;
    out.orphan = IsOrphan(layout);
    out.lines = {0, static_cast<float>(frame.above), static_cast<float>(frame.width),
                 static_cast<float>(layout.height)};
    out.ink = ink.rect();
    out.pitch = layout.pitch();
    out.baseline = frame.above + layout.ascent;
    return out;
}

TextPicture Rasterize(std::string_view text, int pixels, FontStyle style, TextAnchor alignment, int wrapWidth,
                      const std::string& language) {
    const TextLayout layout = LayOutText(text, pixels, style, wrapWidth, language);
    SayMissingFontsOnce(layout, language);
    const Frame frame = FrameOf(layout, alignment);
    auto picture = std::make_shared<Texture2D>(frame.width, frame.height);
    for (std::size_t i = 0; i < picture->pixels().size(); i += 4)  // white, so edges blend to the tint
        picture->pixels()[i] = picture->pixels()[i + 1] = picture->pixels()[i + 2] = 255;
    TextPicture out;
    static_cast<TextMeasure&>(out) = Trace(layout, frame, picture.get());
    picture->MarkChanged();
    out.texture = std::move(picture);
    return out;
}

// Measures are cached apart from pictures, by the same key.
std::map<Key, TextMeasure, KeyLess>& MeasureCache() {
    static std::map<Key, TextMeasure, KeyLess> cache;
    return cache;
}
}  // namespace

TextMeasure MeasureTextPicture(std::string_view text, int pixels, FontStyle style, TextAnchor alignment,
                               int wrapWidth) {
    pixels = std::clamp(pixels, 1, kMaxPixels);
    wrapWidth = std::max(wrapWidth, 0);
    const std::string& language = TextLanguage();
    const KeyView key{text, pixels, static_cast<int>(style), static_cast<int>(alignment), wrapWidth, language};
    // A text drawn already was measured with its picture.
    if (auto drawn = Cache().find(key); drawn != Cache().end()) return drawn->second.picture;
    auto& cache = MeasureCache();
    if (auto hit = cache.find(key); hit != cache.end()) return hit->second;
    const TextLayout layout = LayOutText(text, pixels, style, wrapWidth, language);
    SayMissingFontsOnce(layout, language);
    TextMeasure measure = Trace(layout, FrameOf(layout, alignment), nullptr);
    // Texts come from a few labels' strings: a bound keeps a stream of new ones in check.
    if (cache.size() >= kMaxCached) cache.clear();
    cache.emplace(Key{std::string(text), key.pixels, key.style, key.align, key.wrap, language}, measure);
    return measure;
}

TextPicture RenderText(std::string_view text, int pixels, FontStyle style, TextAnchor alignment, int wrapWidth) {
    pixels = std::clamp(pixels, 1, kMaxPixels);
    wrapWidth = std::max(wrapWidth, 0);
    const std::string& language = TextLanguage();
    const KeyView key{text, pixels, static_cast<int>(style), static_cast<int>(alignment), wrapWidth, language};
    auto& cache = Cache();
    if (auto hit = cache.find(key); hit != cache.end()) {
        hit->second.lastUse = ++g_useCounter;
        return hit->second.picture;
    }
    TextPicture picture = Rasterize(text, pixels, style, alignment, wrapWidth, language);
    cache.emplace(Key{std::string(text), key.pixels, key.style, key.align, key.wrap, language},
                  Entry{picture, ++g_useCounter});
    Trim();
    return picture;
}

TextPicture RenderText(const DrawList& list, const DrawCommand& c) {
    const TextItem& item = list.textOf(c);
    const int wrap = item.style.wrap && c.b.x >= 1 ? static_cast<int>(std::floor(c.b.x)) : 0;
    return RenderText(item.text, item.style.fontSize, item.style.fontStyle, item.style.alignment, wrap);
}

Vector2 PlaceText(Vector2 topLeft, Vector2 size, TextAnchor alignment, const TextMeasure& picture) {
    const int index = std::clamp(static_cast<int>(alignment), 0, 8);
    const float column = static_cast<float>(index % 3) * 0.5f, row = static_cast<float>(index / 3) * 0.5f;
    return {std::round(topLeft.x + (size.x - picture.lines.width) * column) - picture.lines.x,
            std::round(topLeft.y + (size.y - picture.lines.height) * row) - picture.lines.y};
}

Vector2 PlaceText(const DrawList& list, const DrawCommand& c, const TextMeasure& picture) {
    return PlaceText(c.a, c.b, list.textOf(c).style.alignment, picture);
}

void UseFontFiles(std::vector<FontFile> files) {
    Cache().clear();
    MeasureCache().clear();
    FontLibrary::Instance().UseFiles(std::move(files));
}

void UseSystemFonts() {
    Cache().clear();
    MeasureCache().clear();
    FontLibrary::Instance().UseSystem();
}

void OnFontFileWanted(std::function<void(const std::string& path)> fetch) {
    FontLibrary::Instance().OnWanted(std::move(fetch));
}

void FontFileFetched(const std::string& path) {
    Cache().clear();  // texts drawn with boxes for its letters
    MeasureCache().clear();
    FontLibrary::Instance().Fetched(path);
}

bool FontFilesPending() { return FontLibrary::Instance().Pending(); }

std::size_t CachedTextCount() { return Cache().size(); }

}  // namespace engine
