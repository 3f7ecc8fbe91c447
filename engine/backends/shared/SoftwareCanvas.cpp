/*
 * Draws a DrawList into a texture on the CPU, with antialiased edges. Draw clears the target and
 * runs the commands in order, so later ones cover earlier ones. Each shape cuts its bounding box
 * with the top of the clip stack, works out how much of a pixel it covers, and passes colour and
 * coverage to Blend or BlendSpan. Those two check no bounds: the coordinates given to them must
 * lie inside the target. Blend's formula for opaque pixels is repeated in BlendSpan's table and in
 * DrawText, so the three must change together.
 */
#include "engine/backends/shared/SoftwareCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/backends/shared/text/TextRasterizer.h"
#include "engine/math/WholeNumber.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// How much of the pixel span [p - 0.5, p + 0.5] lies within [lo, hi]: a box filter's coverage.
float Overlap(float p, float lo, float hi) {
    // Pixel centre 10.5 against [10.25, 20] gives 11 - 10.25 = 0.75. A shape thinner than a pixel
    // gives its own width at most, and one that misses the pixel gives 0.
    return std::clamp(std::min(p + 0.5f, hi) - std::max(p - 0.5f, lo), 0.0f, 1.0f);
}

// Adding 0.5 before the cast rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// v / 255.0f for every byte, looked up instead of divided.
const std::array<float, 256> kUnit = [] {
    std::array<float, 256> t{};
    for (int v = 0; v < 256; ++v) t[static_cast<std::size_t>(v)] = static_cast<float>(v) / 255.0f;
    return t;
}();

// Bilinear sample with premultiplied weights, so transparent texels do not darken the edges.
Color Sample(const Texture2D& t, float u, float v) {
    // Texel centres lie at half steps, hence the - 0.5: in a texture 4 wide, u = 0.5 gives 1.5,
    // midway between texels 1 and 2.
    const float fx = u * static_cast<float>(t.width()) - 0.5f, fy = v * static_cast<float>(t.height()) - 0.5f;
    const int x0 = ClampToInt(std::floor(fx)), y0 = ClampToInt(std::floor(fy));
    const float ax = fx - static_cast<float>(x0), ay = fy - static_cast<float>(y0);
    const auto& p = t.pixels();
    float r = 0, g = 0, b = 0, a = 0;
    // The low bit of k picks the column and the high bit the row of the four neighbours. Clamping
    // repeats the border texels for samples at or beyond the edge.
    for (int k = 0; k < 4; ++k) {
        const int x = std::clamp(x0 + (k & 1), 0, t.width() - 1), y = std::clamp(y0 + (k >> 1), 0, t.height() - 1);
        const float w = ((k & 1) ? ax : 1 - ax) * ((k >> 1) ? ay : 1 - ay);
        const std::uint8_t* texel = &p[(static_cast<std::size_t>(y) * t.width() + x) * 4];
        // Colour counts in proportion to opacity. Half opaque red and half transparent black sums
        // to r = 0.5, a = 0.5, and the division below gives pure red at half opacity, not dark
        // red.
        const float ta = kUnit[texel[3]] * w;
        r += kUnit[texel[0]] * ta;
        g += kUnit[texel[1]] * ta;
        b += kUnit[texel[2]] * ta;
        a += ta;
    }
    // Four fully transparent texels would otherwise divide zero by zero.
    if (a <= 0) return Color::clear();
    return {r / a, g / a, b / a, a};
}

// Repeats the first 4 bytes of `bytes` over all `pixels` of it, a doubling copy at a time.
void RepeatPixel(std::uint8_t* bytes, std::size_t pixels) {
    const std::size_t total = pixels * 4;
    // The copied part grows 4, 8, 16 bytes and so on. No copy is longer than what is already
    // filled, so source and destination never overlap, as memcpy requires.
    for (std::size_t done = 4; done < total;) {
        const std::size_t n = std::min(done, total - done);
        std::memcpy(bytes + done, bytes, n);
        done += n;
    }
}

// Spans at least this long get tables of the blend over an opaque pixel, one entry per value.
constexpr int kTableSpan = 32;

// The x range whose pixel centres (x + 0.5) lie on the row's horizontal line within a convex
// polygon, widened by a pixel and a half each side; false when the line misses it.
bool RowThrough(const Vector2 (&corners)[4], float rowCentre, float& left, float& right) {
    bool crossed = false;
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = corners[i], q = corners[(i + 1) % 4];
        // Edges wholly above or below the row are skipped. As the polygon is convex, the smallest
        // and largest crossing of the remaining edges bound one unbroken run.
        if (std::min(p.y, q.y) > rowCentre || std::max(p.y, q.y) < rowCentre) continue;
        // An edge along the row counts with both ends.
        const float x0 = p.y == q.y ? p.x : p.x + (rowCentre - p.y) / (q.y - p.y) * (q.x - p.x);
        const float x1 = p.y == q.y ? q.x : x0;
        left = crossed ? std::min({left, x0, x1}) : std::min(x0, x1);
        right = crossed ? std::max({right, x0, x1}) : std::max(x0, x1);
        crossed = true;
    }
    if (!crossed) return false;
    // A run that is too wide only costs pixels whose coverage comes out as zero; one too narrow
    // through rounding would cut off the soft edge.
    left -= 1.5f;
    right += 1.5f;
    return true;
}
}  // namespace

SoftwareCanvas::SoftwareCanvas(Texture2D& target) : target_(target) {
    // The bottom clip is the whole target, at the size it has now.
    clips_.push_back({0, 0, target.width(), target.height()});
}

SoftwareCanvas::Box SoftwareCanvas::Clipped(float left, float top, float right, float bottom) const {
    const Box& c = clips_.back();
    // Rounds outwards so that partly covered pixels are kept: 2.3 to 5.1 becomes 2 up to but not
    // including 6. ClampToInt is needed because casting a float outside int's range is undefined.
    Box b{ClampToInt(std::floor(left)), ClampToInt(std::floor(top)), ClampToInt(std::ceil(right)),
          ClampToInt(std::ceil(bottom))};
    b.x0 = std::max(b.x0, c.x0);
    b.y0 = std::max(b.y0, c.y0);
    b.x1 = std::min(b.x1, c.x1);
    b.y1 = std::min(b.y1, c.y1);
    // A shape outside the clip gives a box whose end is at or before its start; loops that run
    // while x < x1 then do nothing.
    return b;
}

void SoftwareCanvas::Blend(int x, int y, Color c, float coverage) {
    const float sa = c.a * coverage;
    if (sa <= 0) return;
    std::uint8_t* d = &target_.pixels()[(static_cast<std::size_t>(y) * target_.width() + x) * 4];
    if (sa >= 1) {
        d[0] = Byte(c.r);
        d[1] = Byte(c.g);
        d[2] = Byte(c.b);
        d[3] = 255;
        return;
    }
    if (d[3] == 255) {  // over an opaque picture (the usual case): no division
        // The division by 255 is folded into `keep`, so the stored bytes are used as they are.
        // White at 0.25 over black gives 0.25, stored as 64. The alpha byte stays 255.
        const float keep = (1 - sa) / 255.0f;
        d[0] = Byte(c.r * sa + d[0] * keep);
        d[1] = Byte(c.g * sa + d[1] * keep);
        d[2] = Byte(c.b * sa + d[2] * keep);
        return;
    }
    const float da = kUnit[d[3]];
    // Colours are stored unmultiplied, so the weighted sum is divided by the new opacity, which is
    // above zero because `sa` is. With 0.5 over 0.5, oa is 0.75 and keep 0.25: two thirds new
    // colour, one third old.
    const float oa = sa + da * (1 - sa);
    const float keep = da * (1 - sa);
    d[0] = Byte((c.r * sa + kUnit[d[0]] * keep) / oa);
    d[1] = Byte((c.g * sa + kUnit[d[1]] * keep) / oa);
    d[2] = Byte((c.b * sa + kUnit[d[2]] * keep) / oa);
    d[3] = Byte(oa);
}

void SoftwareCanvas::BlendSpan(int y, int x0, int x1, Color c, float coverage) {
    const float sa = c.a * coverage;
    // The range test must precede the cast below, where a negative length would become a huge
    // unsigned one.
    if (sa <= 0 || x0 >= x1) return;
    std::uint8_t* d = &target_.pixels()[(static_cast<std::size_t>(y) * target_.width() + x0) * 4];
    const auto n = static_cast<std::size_t>(x1 - x0);
    if (sa >= 1) {
        d[0] = Byte(c.r), d[1] = Byte(c.g), d[2] = Byte(c.b), d[3] = 255;
        // The first pixel has to be written before this call, since it is the pattern being
        // repeated.
        RepeatPixel(d, n);
        return;
    }
    if (n < static_cast<std::size_t>(kTableSpan)) {
        for (int x = x0; x < x1; ++x) Blend(x, y, c, coverage);
        return;
    }
    // Over opaque pixels each channel's result depends on that channel alone: tabulate it, with
    // the very expression Blend uses.
    if (!(table_.opacity == sa && table_.color == c)) {
        const float keep = (1 - sa) / 255.0f;
        const float source[3] = {c.r * sa, c.g * sa, c.b * sa};
        for (int k = 0; k < 3; ++k)
            for (int v = 0; v < 256; ++v) table_.channels[k][v] = Byte(source[k] + static_cast<float>(v) * keep);
        // Colour and opacity are the table's key. The table outlives the call, so the next rows of
        // the same rectangle or disc use it without refilling.
        table_.color = c;
        table_.opacity = sa;
    }
    const auto& table = table_.channels;
    // Runs of one colour (backgrounds) reuse the last result.
    std::uint8_t lastIn[4] = {0, 0, 0, 0}, lastOut[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < n; ++i, d += 4) {
        // Here the result depends on the pixel's own opacity too, which the table does not cover.
        if (d[3] != 255) {
            Blend(x0 + static_cast<int>(i), y, c, coverage);
            continue;
        }
        // The zeros `lastIn` starts with cannot match by accident: a pixel that gets here has
        // alpha 255.
        if (std::memcmp(d, lastIn, 4) == 0) {
            std::memcpy(d, lastOut, 4);
            continue;
        }
        // The old value has to be saved before the lookups overwrite it in place.
        std::memcpy(lastIn, d, 4);
        d[0] = table[0][d[0]];
        d[1] = table[1][d[1]];
        d[2] = table[2][d[2]];
        std::memcpy(lastOut, d, 4);
    }
}

void SoftwareCanvas::Draw(const DrawList& list) {
    // Drops clips left over from earlier calls, so that the list starts with the whole target.
    clips_.resize(1);
    Clear(list.background());
    for (const DrawCommand& c : list.commands()) {
        switch (c.kind) {
            case DrawCommand::Kind::Discs:
                for (const Disc& d : list.discsOf(c)) FillCircle(d.centre, d.radius, d.color);
                break;
            case DrawCommand::Kind::Lines:
                for (const LineSegment& l : list.linesOf(c))
                    FillLine(l.a, l.b, l.widthA, l.widthB, l.colorA, l.colorB, l.cap);
                break;
            case DrawCommand::Kind::Quad:
                FillQuad(c.a, c.b, c.colorA, list.textureOf(c).get(), c.uv);
                break;
            case DrawCommand::Kind::Text:
                DrawText(list, c);
                break;
            case DrawCommand::Kind::PushClip:
                PushClip(c.a, c.b);
                break;
            case DrawCommand::Kind::PopClip:
                PopClip();
                break;
        }
    }
    // A list that pushes more clips than it pops leaves nothing behind for the next drawing.
    clips_.resize(1);
    target_.MarkChanged();
}

void SoftwareCanvas::Clear(Color color) {
    auto& p = target_.pixels();
    // A texture without pixels has no first pixel to write. Clearing ignores the clips and
    // replaces alpha instead of blending.
    if (p.size() < 4) return;
    p[0] = Byte(color.r), p[1] = Byte(color.g), p[2] = Byte(color.b), p[3] = Byte(color.a);
    RepeatPixel(p.data(), p.size() / 4);
}

void SoftwareCanvas::FillCircle(Vector2 centre, float radius, Color color) {
    // Written as a negation so that a NaN radius is turned away as well.
    if (!(radius > 0) || color.a <= 0) return;
    // A disc smaller than a pixel fades with its area instead of vanishing or staying a full pixel.
    const float small = std::min(1.0f, radius * 2);
    // Coverage falls from 1 to 0 over the one-pixel band between these two radii.
    const float inner = radius - 0.5f, outer = radius + 0.5f;
    const Box b = Clipped(centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer);
    for (int y = b.y0; y < b.y1; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - centre.y;
        // Pixels whose centre lies within radius - 0.5 are fully covered: only the rim needs a root.
        int fullFrom = b.x1, fullTo = b.x1;
        if (inner > 0 && small >= 1 && inner * inner > dy * dy) {
            // How far the fully covered circle reaches to each side on this row: with inner = 10
            // and dy = 6 it is 8.
            const float half = std::sqrt(inner * inner - dy * dy);
            fullFrom = std::max(b.x0, ClampToInt(std::ceil(centre.x - half - 0.5f)));
            fullTo = std::max(fullFrom, std::min(b.x1, ClampToInt(std::floor(centre.x + half - 0.5f)) + 1));
        }
        auto rim = [&](int x) {
            const float dx = static_cast<float>(x) + 0.5f - centre.x;
            // For radius 10, a pixel centre at distance 10 gets 0.5. For radius 0.25 centred on a
            // pixel, the 0.75 from the rim is halved by `small` to 0.375.
            const float coverage = std::clamp(outer - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f) * small;
            if (coverage > 0) Blend(x, y, color, coverage);
        };
        for (int x = b.x0; x < fullFrom; ++x) rim(x);
        // Empty when the row has no fully covered part, because both ends then stay at b.x1 and
        // the loop before has done the whole row.
        BlendSpan(y, fullFrom, fullTo, color, 1);
        for (int x = fullTo; x < b.x1; ++x) rim(x);
    }
}

void SoftwareCanvas::FillLine(Vector2 a, Vector2 b, float widthA, float widthB, Color colorA, Color colorB,
                              LineCap cap) {
    widthA = std::max(widthA, 0.0f);
    widthB = std::max(widthB, 0.0f);
    if ((widthA <= 0 && widthB <= 0) || (colorA.a <= 0 && colorB.a <= 0)) return;
    const Vector2 d = b - a;
    const float length = d.magnitude();
    // Too short to have a direction, and dividing by the length would blow up. Round caps leave a
    // dot of the larger width in the first colour; other caps draw nothing.
    if (length < 1e-4f) {
        if (cap == LineCap::Round) FillCircle(a, std::max(widthA, widthB) * 0.5f, colorA);
        return;
    }
    const Vector2 along = d / length;
    const Vector2 across{-along.y, along.x};
    // Half the greater width, plus a pixel of room for the soft edge.
    const float reach = std::max(widthA, widthB) * 0.5f + 1;
    const Box box = Clipped(std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::max(a.x, b.x) + reach,
                            std::max(a.y, b.y) + reach);
    // Every pixel with any coverage has its centre within `reach` of the segment: inside the
    // rectangle around it, which each row crosses in one run.
    // (Numbers too large for that keep the whole box.)
    const Vector2 out = along * reach, side = across * reach;
    const Vector2 corners[4] = {a - out - side, b + out - side, b + out + side, a - out + side};
    // The limit also keeps the plain int casts in the row loop within range; a NaN corner fails
    // the test too.
    const bool bounded = std::all_of(std::begin(corners), std::end(corners), [](Vector2 p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < 1e7f && std::fabs(p.y) < 1e7f;
    });
    for (int y = box.y0; y < box.y1; ++y) {
        int x0 = box.x0, x1 = box.x1;
        float left, right;
        if (bounded) {
            if (!RowThrough(corners, static_cast<float>(y) + 0.5f, left, right)) continue;
            x0 = std::max(x0, static_cast<int>(std::floor(left)));
            x1 = std::min(x1, static_cast<int>(std::ceil(right)));
        }
        for (int x = x0; x < x1; ++x) {
            const Vector2 rel{static_cast<float>(x) + 0.5f - a.x, static_cast<float>(y) + 0.5f - a.y};
            // The pixel in the line's own axes: `s` is the distance along it from `a`, `q` the
            // signed distance to the side.
            const float s = Vector2::Dot(rel, along), q = Vector2::Dot(rel, across);
            const float t = std::clamp(s / length, 0.0f, 1.0f);
            // `t` is the position along the line, held to its ends, and drives both taper and
            // colour: widths 2 and 6 give a half width of 2 at the middle.
            const float half = (widthA + (widthB - widthA) * t) * 0.5f;
            float coverage;
            if (cap == LineCap::Round) {
                // Distance to the nearest point of the segment. Beside the line the first term is
                // 0; past an end it is the overhang: length 10, s = 12 and q = 0 give t = 1 and
                // distance 2.
                const float dist = std::hypot(s - t * length, q);
                coverage = Overlap(dist, -half, half);
            } else {
                // Cuts the ends square, with the soft edge across the line multiplied by the one
                // along it.
                coverage = Overlap(q, -half, half) * Overlap(s, 0, length);
            }
            if (coverage > 0) Blend(x, y, Color::LerpUnclamped(colorA, colorB, t), coverage);
        }
    }
}

void SoftwareCanvas::FillQuad(Vector2 topLeft, Vector2 size, Color tint, const Texture2D* texture, Rect uv) {
    // A negative size mirrors the picture. Left 10 with width -4 becomes left 6 with width 4, and
    // u from 0 to 1 becomes 1 to 0, so each corner keeps its texture coordinate.
    if (size.x < 0) {
        topLeft.x += size.x;
        size.x = -size.x;
        uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    }
    if (size.y < 0) {
        topLeft.y += size.y;
        size.y = -size.y;
        uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    }
    if (size.x <= 0 || size.y <= 0 || tint.a <= 0) return;
    const float right = topLeft.x + size.x, bottom = topLeft.y + size.y;
    const Box b = Clipped(topLeft.x, topLeft.y, right, bottom);
    // A plain quad's columns inside both of its side edges are fully covered across: each row
    // blends them as one span at the row's coverage.
    int inner0 = b.x0, inner1 = b.x0;
    // For a quad from 2.5 to 6.25 the columns cover 0.5, 1, 1, 1 and 0.25, so the span is 3 up to
    // 6. With a texture the span stays empty and each pixel is sampled.
    if (!texture) {
        while (inner0 < b.x1 && Overlap(static_cast<float>(inner0) + 0.5f, topLeft.x, right) < 1) ++inner0;
        inner1 = inner0;
        while (inner1 < b.x1 && Overlap(static_cast<float>(inner1) + 0.5f, topLeft.x, right) >= 1) ++inner1;
    }
    for (int y = b.y0; y < b.y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        const float cy = Overlap(py, topLeft.y, bottom);
        // Taken at the pixel's centre, as a fraction of the quad's height mapped into `uv`.
        const float v = uv.y + (py - topLeft.y) / size.y * uv.height;
        BlendSpan(y, inner0, inner1, tint, cy);
        for (int x = b.x0; x < b.x1; ++x) {
            // Jumps over the span already blended; a translucent tint would otherwise be applied
            // twice there. The jump can land on the row's end, hence the next test.
            if (x == inner0) x = inner1;
            if (x >= b.x1) break;
            const float px = static_cast<float>(x) + 0.5f;
            const float coverage = cy * Overlap(px, topLeft.x, right);
            if (coverage <= 0) continue;
            if (!texture) {
                Blend(x, y, tint, coverage);
                continue;
            }
            const Color texel = Sample(*texture, uv.x + (px - topLeft.x) / size.x * uv.width, v);
            Blend(x, y, texel * tint, coverage);
        }
    }
}

void SoftwareCanvas::DrawText(const DrawList& list, const DrawCommand& c) {
    const TextItem& item = list.textOf(c);
    if (item.text.empty() || item.style.color.a <= 0) return;
    const TextPicture picture = RenderText(list, c);
    const Texture2D& t = *picture.texture;
    const Vector2 at = PlaceText(list, c, picture);
    const int left = static_cast<int>(at.x), top = static_cast<int>(at.y);
    const Box b = Clipped(at.x, at.y, at.x + static_cast<float>(t.width()), at.y + static_cast<float>(t.height()));
    const auto& p = t.pixels();
    // The text's colour at each glyph opacity, worked out once per text as Blend would per pixel.
    const Color color = item.style.color;
    struct Level {
        float sa, keep, r, g, b;
    };
    std::array<Level, 256> levels;
    // Entry 0 stays unset; the pixel loop skips zero opacity before it looks up a level.
    for (std::size_t a = 1; a < levels.size(); ++a) {
        const float sa = color.a * kUnit[a];
        levels[a] = {sa, (1 - sa) / 255.0f, color.r * sa, color.g * sa, color.b * sa};
    }
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            // Only the alpha of the rendered text is read, one texel per target pixel without
            // scaling; the colour comes from the style.
            const std::uint8_t a = p[(static_cast<std::size_t>(y - top) * t.width() + (x - left)) * 4 + 3];
            if (!a) continue;
            const Level& l = levels[a];
            std::uint8_t* d = &target_.pixels()[(static_cast<std::size_t>(y) * target_.width() + x) * 4];
            // The prepared values hold for partial opacity over an opaque pixel; other cases take
            // the general route.
            if (l.sa <= 0 || l.sa >= 1 || d[3] != 255) {
                Blend(x, y, color, kUnit[a]);
                continue;
            }
            d[0] = Byte(l.r + d[0] * l.keep);
            d[1] = Byte(l.g + d[1] * l.keep);
            d[2] = Byte(l.b + d[2] * l.keep);
        }
}

void SoftwareCanvas::PushClip(Vector2 topLeft, Vector2 size) {
    // Clip edges are rounded to whole pixels, so clipping adds no soft edge: left 10.4 and width
    // 5.2 give 10 to 16. Clipped cuts with the current top, so a nested clip cannot reach outside
    // its parent.
    Box b = Clipped(std::round(topLeft.x), std::round(topLeft.y), std::round(topLeft.x + size.x),
                    std::round(topLeft.y + size.y));
    // A clip that misses its parent would have its end before its start. It becomes an empty box
    // instead, and is still pushed so that its PopClip has something to remove.
    b.x1 = std::max(b.x1, b.x0);
    b.y1 = std::max(b.y1, b.y0);
    clips_.push_back(b);
}

void SoftwareCanvas::PopClip() {
    // The bottom entry stays even after a surplus pop, because Clipped reads the top without
    // checking for an empty stack.
    if (clips_.size() > 1) clips_.pop_back();
}

}  // namespace engine
