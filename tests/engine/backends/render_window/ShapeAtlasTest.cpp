// ShapeAtlas: every disc and line size gets a cell close enough to sample at the nearest texel,
// drawn when first asked for and reported for upload.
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
    return atlas.coverage[static_cast<std::size_t>(ty) * static_cast<std::size_t>(atlas.width) +
                          static_cast<std::size_t>(tx)] /
           255.0f;
}

// Sampling the nearest texel needs cells close to the size drawn: solid to a pixel within the
// edge, clear a pixel beyond it, whatever the size.
TEST(ShapeAtlas, EveryDiscAndLineHasACellWithinAFewPercentOfItsSize) {
    ShapeAtlas atlas;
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
            EXPECT_EQ(atlas.coverage[static_cast<std::size_t>(wy + dy) * static_cast<std::size_t>(atlas.width) +
                                     static_cast<std::size_t>(wx + dx)],
                      255);
}

// A window uploads the whole picture once, then only the areas reported as drawn: that copy must
// end up the same as the atlas, and nothing is drawn before it is asked for.
TEST(ShapeAtlas, DrawsCellsWhenFirstAskedAndReportsWhatToUpload) {
    ShapeAtlas atlas;
    const ShapeAtlas::Area whole{0, 0, atlas.width, atlas.height};
    std::vector<std::uint8_t> uploaded = atlas.Rgba(whole);
    atlas.TakeDrawn();
    const auto inked = [](const std::vector<std::uint8_t>& pixels) {
        std::size_t n = 0;
        for (std::size_t at = 3; at < pixels.size(); at += 4) n += pixels[at] != 0;
        return n;
    };
    const std::size_t whiteBlock = inked(uploaded);
    EXPECT_EQ(whiteBlock, 16u);
    EXPECT_EQ(uploaded[0], 0xFF) << "clear white: filtering never darkens a rim";

    auto upload = [&] {
        for (const ShapeAtlas::Area& a : atlas.TakeDrawn()) {
            const std::vector<std::uint8_t> rgba = atlas.Rgba(a);
            for (int y = 0; y < a.h; ++y) {
                const std::size_t to = (static_cast<std::size_t>(a.y + y) * static_cast<std::size_t>(atlas.width) +
                                        static_cast<std::size_t>(a.x)) *
                                       4;
                std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(y) * a.w * 4, a.w * 4,
                            uploaded.begin() + static_cast<std::ptrdiff_t>(to));
            }
        }
    };
    const auto disc = atlas.Disc(10.5f);
    ASSERT_TRUE(disc);
    EXPECT_TRUE(atlas.HasDrawn());
    EXPECT_GT(inked(atlas.Rgba(whole)), whiteBlock);
    upload();
    EXPECT_EQ(uploaded, atlas.Rgba(whole));

    // Asked again, the same cell is neither drawn nor reported again; a nearby size shares it.
    EXPECT_EQ(atlas.Disc(10.5f)->uv.x, disc->uv.x);
    EXPECT_EQ(atlas.Disc(10.45f)->uv.x, disc->uv.x);
    EXPECT_FALSE(atlas.HasDrawn());

    for (const float size : {1.0f, 2.5f, 33.7f, 64.0f}) {
        atlas.Disc(size);
        atlas.Line(size);
    }
    atlas.Line(0.3f);  // thinner than a pixel: the one-pixel profile
    upload();
    EXPECT_EQ(uploaded, atlas.Rgba(whole));
    EXPECT_FALSE(atlas.Disc(65));  // beyond the largest: nothing drawn
    EXPECT_FALSE(atlas.HasDrawn());
}

}  // namespace
