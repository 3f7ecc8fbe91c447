/*
 * Measures a sprite's pixels in two passes. The first turns the summed alpha into a radius and the
 * alpha-weighted colours into a mean; the second compares each pixel with the ideal disc these
 * describe and gives up at the first mismatch. discColor is written only on success, so discRadius
 * above 0 is what tells that it holds.
 */
#include "engine/render/DiscShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kAlphaTolerance = 0.35f;  // edge softness differs between pictures
constexpr float kColorTolerance = 0.04f;
constexpr int kMinimumSize = 8;
}  // namespace

bool DetectDisc(Sprite& sprite) {
    sprite.discRadius = 0;
    if (!sprite.texture) return false;
    const Texture2D& tex = *sprite.texture;
    const int x0 = static_cast<int>(sprite.rect.x), y0 = static_cast<int>(sprite.rect.y);
    const int w = static_cast<int>(sprite.rect.width), h = static_cast<int>(sprite.rect.height);
    if (w != h || w < kMinimumSize || x0 < 0 || y0 < 0 || x0 + w > tex.width() || y0 + h > tex.height()) return false;

    // The radius from the covered area, the colour from the covered pixels.
    double area = 0, r = 0, g = 0, b = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color c = tex.GetPixel(x0 + x, y0 + y);
            area += c.a;
            r += c.r * c.a;
            g += c.g * c.a;
            b += c.b * c.a;
        }
    if (area < 1) return false;
    // Area is pi times radius squared, so a summed alpha of 314 gives a radius of about 10.
    const float radius = static_cast<float>(std::sqrt(area / std::numbers::pi));
    const Color mean{static_cast<float>(r / area), static_cast<float>(g / area), static_cast<float>(b / area), 1};
    // A full 8 × 8 square still passes here (radius 4.51, limit 5); its opaque corners fail the
    // shape check below.
    if (radius < 2 || radius > w * 0.5f + 1) return false;

    // Every pixel must match a disc of that radius around the centre, in shape and colour.
    const float centre = w * 0.5f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color c = tex.GetPixel(x0 + x, y0 + y);
            const float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            // Coverage falls from 1 to 0 across one pixel: for radius 10, distance 9.5 expects 1,
            // 10 expects 0.5 and 10.5 expects 0.
            const float expected = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
            if (std::fabs(c.a - expected) > kAlphaTolerance) return false;
            if (c.a > 0.5f && (std::fabs(c.r - mean.r) > kColorTolerance || std::fabs(c.g - mean.g) > kColorTolerance ||
                               std::fabs(c.b - mean.b) > kColorTolerance))
                return false;
        }
    sprite.discRadius = radius;
    sprite.discColor = mean;
    return true;
}

}  // namespace engine
