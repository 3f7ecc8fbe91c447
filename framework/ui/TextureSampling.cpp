/*
 * Reads pixels by relative position and writes them as four bytes each; CopyScaled joins the two
 * to fill one picture from another of any size.
 */
#include "framework/ui/TextureSampling.h"

#include <algorithm>
#include <cmath>

#include "engine/math/WholeNumber.h"
#include "engine/render/Texture2D.h"

namespace VeyraEngine {

engine::Color Sample(const engine::Texture2D& texture, float u, float v) {
    // For a width of 4, u = 0.375 gives 1.5 and so pixel 1; u = 1 gives 4, which GetPixel brings
    // back to 3.
    const int x = engine::ClampToInt(std::floor(u * static_cast<float>(texture.width())));
    const int y = engine::ClampToInt(std::floor(v * static_cast<float>(texture.height())));
    return texture.GetPixel(x, y);  // clamps
}

void WritePixel(engine::Texture2D& texture, int x, int y, engine::Color c) {
    // Rows follow each other without gaps, so at width 4 pixel (2, 1) starts at byte (4 + 2) * 4 =
    // 24. Nothing is clamped here: x and y must lie inside the picture.
    std::uint8_t* p = &texture.pixels()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width()) +
                                         static_cast<std::size_t>(x)) *
                                        4];
    const auto byte = [](float value) {
        // Clamped first so the byte cannot wrap; 0.5 becomes 127.5 and rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    p[0] = byte(c.r);
    p[1] = byte(c.g);
    p[2] = byte(c.b);
    p[3] = byte(c.a);
}

void CopyScaled(const engine::Texture2D& source, engine::Texture2D& destination) {
    const float w = static_cast<float>(destination.width()), h = static_cast<float>(destination.height());
    // Samples at pixel centres: going from width 4 to 2, x = 0 and 1 give u = 0.25 and 0.75, which
    // read source pixels 1 and 3.
    for (int y = 0; y < destination.height(); ++y)
        for (int x = 0; x < destination.width(); ++x)
            WritePixel(destination, x, y,
                       Sample(source, (static_cast<float>(x) + 0.5f) / w, (static_cast<float>(y) + 0.5f) / h));
    destination.MarkChanged();
}

}  // namespace VeyraEngine
