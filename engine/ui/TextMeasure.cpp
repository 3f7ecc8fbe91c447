#include "engine/ui/TextMeasure.h"

#include "engine/backends/shared/text/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {
// Reads one UTF-8 code point; a broken byte counts as one character.
std::uint32_t Next(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    std::uint32_t cp = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : extra == 1 ? b & 0x1Fu : b;
    while (extra-- > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
    return cp;
}
}  // namespace

// An estimate from average glyph widths, for when no font is at hand: Latin-like letters about
// half an em, the wide scripts (CJK, Hangul, full-width forms) a whole em; bold a little wider.
static Vector2 EstimateText(std::string_view text, int fontSize, FontStyle style) {
    const float em = static_cast<float>(std::max(fontSize, 0));
    const float boldness = style == FontStyle::Bold || style == FontStyle::BoldAndItalic ? 1.06f : 1.0f;
    const float lineHeight = std::ceil(em * 1.2f);
    float widest = 0, line = 0;
    int lines = text.empty() ? 0 : 1;
    for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t cp = Next(text, i);
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        if (cp == '\r' || (cp >= 0x300 && cp < 0x370) || cp == 0x200B || cp == 0x200C || cp == 0x200D) continue;
        const bool wide = (cp >= 0x1100 && cp < 0x1200) || (cp >= 0x2E80 && cp < 0xA4D0) ||
                          (cp >= 0xAC00 && cp < 0xD7A4) || (cp >= 0xF900 && cp < 0xFB00) ||
                          (cp >= 0xFF00 && cp < 0xFF61) || cp >= 0x20000;
        line += em * (wide ? 1.0f : cp == ' ' ? 0.28f : 0.55f) * boldness;
    }
    widest = std::max(widest, line);
    return {std::ceil(widest), lineHeight * static_cast<float>(lines)};
}

// The size of the lines' boxes, measured without drawing (cached by the rasteriser).
Vector2 MeasureText(std::string_view text, int fontSize, FontStyle style, int wrapWidth) {
    if (text.empty() || fontSize <= 0) return {0, 0};
    const TextMeasure m = MeasureTextPicture(text, fontSize, style, TextAnchor::UpperLeft, std::max(wrapWidth, 0));
    if (m.missingGlyphs > 0 && m.missingGlyphs >= static_cast<int>(text.size()))
        return EstimateText(text, fontSize, style);
    return {m.lines.width, m.lines.height};
}

int FittingFontSize(std::string_view text, int largest, int smallest, FontStyle style, Vector2 box,
                    TextAnchor alignment) {
    smallest = std::max(1, std::min(smallest, largest));
    const int wrapWidth = static_cast<int>(std::floor(box.x));
    constexpr float slack = 1;  // anti-aliased edges
    auto fits = [&](int size) {
        const TextMeasure picture = MeasureTextPicture(text, size, style, alignment, wrapWidth);
        if (picture.brokenWords > 0 || picture.orphan || picture.lines.width > box.x || picture.lines.height > box.y)
            return false;
        // Placed as it will be drawn, a font that inks beyond its line boxes (Arabic) stays in the box too.
        const Vector2 at = PlaceText({0, 0}, box, alignment, picture);
        return picture.ink.width <= 0 ||
               (at.x + picture.ink.x >= -slack && at.y + picture.ink.y >= -slack &&
                at.x + picture.ink.xMax() <= box.x + slack && at.y + picture.ink.yMax() <= box.y + slack);
    };
    if (text.empty() || wrapWidth <= 0 || fits(largest)) return largest;
    // Fitting shrinks as the size grows; find the largest size that fits by halving.
    int low = smallest, high = largest - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(middle)) low = middle;
        else high = middle - 1;
    }
    return low;
}

}  // namespace engine
