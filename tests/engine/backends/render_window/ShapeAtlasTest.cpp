// ShapeAtlas: every disc and line size gets a cell close enough to sample at the nearest texel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/render_window/ShapeAtlas.h"

namespace {

using engine::ShapeAtlas;

// The atlas's coverage seen through a placed cell, sampled at the nearest texel: (x, y) are
// pixels from the middle of the quad the window would draw.
float Sampled(const ShapeAtlas& atlas, const ShapeAtlas::Placed& placed, float x, float y) {
    EXPECT_TRUE(std::fabs(x) < placed.half && std::fabs(y) < placed.half) << "outside the quad: " << x << ", " << y;
    x = std::clamp(x, -placed.half * 0.99f, placed.half * 0.99f);
    y = std::clamp(y, -placed.half * 0.99f, placed.half * 0.99f);
    const float u = placed.uv.x + placed.uv.width * (0.5f + x / (2 * placed.half));
    const float v = placed.uv.y + placed.uv.height * (0.5f + y / (2 * placed.half));
    const int tx = static_cast<int>(std::floor(u * static_cast<float>(atlas.width)));
    const int ty = static_cast<int>(std::floor(v * static_cast<float>(atlas.height)));
    return atlas.pixels[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(atlas.width) + static_cast<std::size_t>(tx)) * 4 + 3] /
           255.0f;
}

// Sampling the nearest texel needs cells close to the size drawn: solid to a pixel within the
// edge, clear a pixel beyond it, whatever the size.
TEST(ShapeAtlas, EveryDiscAndLineHasACellWithinAFewPercentOfItsSize) {
    const ShapeAtlas atlas;
    for (const float radius : {0.75f, 1.0f, 3.0f, 10.5f, 33.7f, 64.0f}) {
        SCOPED_TRACE(radius);
        const auto placed = atlas.Disc(radius);
        ASSERT_TRUE(placed);
        const float cellRadius = radius * (placed->uv.width * static_cast<float>(atlas.width)) / (2 * placed->half);
        EXPECT_GE(cellRadius, radius);
        EXPECT_LE(cellRadius, std::max(radius * 1.05f, 1.0f));
        if (radius < 3) continue;  // smaller discs are all rim
        EXPECT_FLOAT_EQ(Sampled(atlas, *placed, 0, 0), 1);
        EXPECT_FLOAT_EQ(Sampled(atlas, *placed, 0.7f * (radius - 1), -0.7f * (radius - 1)), 1);
        EXPECT_FLOAT_EQ(Sampled(atlas, *placed, std::min(radius + 1.2f, placed->half - 0.25f), 0), 0);
        EXPECT_FLOAT_EQ(Sampled(atlas, *placed, -0.75f * (radius + 1.5f), 0.75f * (radius + 1.5f)), 0);
    }
    EXPECT_FALSE(atlas.Disc(64.5f));
    EXPECT_FALSE(atlas.Disc(0));

    for (const float width : {1.0f, 2.5f, 13.0f, 64.0f}) {
        SCOPED_TRACE(width);
        const auto placed = atlas.Line(width);
        ASSERT_TRUE(placed);
        const float cellWidth = width * (placed->uv.height * static_cast<float>(atlas.height)) / (2 * placed->half);
        EXPECT_GE(cellWidth, width);
        EXPECT_LE(cellWidth, width * 1.05f);
        EXPECT_FLOAT_EQ(Sampled(atlas, *placed, 0, 0), 1);
        if (width >= 3) {
            EXPECT_FLOAT_EQ(Sampled(atlas, *placed, 0, width / 2 - 1), 1);
        }
        EXPECT_FLOAT_EQ(Sampled(atlas, *placed, 0, placed->half - 0.25f), 0);
    }
    EXPECT_FALSE(atlas.Line(65));

    // The white block is white all round its middle.
    const int wx = static_cast<int>(atlas.whiteU * static_cast<float>(atlas.width));
    const int wy = static_cast<int>(atlas.whiteV * static_cast<float>(atlas.height));
    for (const int dy : {-1, 0})
        for (const int dx : {-1, 0})
            EXPECT_EQ(atlas.pixels[(static_cast<std::size_t>(wy + dy) * static_cast<std::size_t>(atlas.width) +
                                    static_cast<std::size_t>(wx + dx)) * 4 + 3],
                      255);
}

}  // namespace
