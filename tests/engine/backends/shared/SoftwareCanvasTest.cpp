// SoftwareCanvas: smooth discs, lines with width and caps, textured quads, straight-alpha blending.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/backends/shared/SoftwareCanvas.h"
#include "engine/render/RenderFixture.h"

namespace {

using engine::Color;
using engine::LineCap;
using engine::SoftwareCanvas;
using engine::Texture2D;
using render_test::PixelIs;

float AlphaSum(const Texture2D& t) {
    float sum = 0;
    for (std::size_t i = 3; i < t.pixels().size(); i += 4) sum += t.pixels()[i] / 255.0f;
    return sum;
}

TEST(SoftwareCanvasTest, DiscIsSmoothAndHasTheRightArea) {
    for (float radius : {0.3f, 3.0f, 10.0f, 25.0f}) {
        Texture2D t(64, 64);
        SoftwareCanvas canvas(t);
        canvas.Clear(Color::clear());
        canvas.FillCircle({32.5f, 32.5f}, radius, Color::white());  // the middle of pixel 32
        const float area = std::numbers::pi_v<float> * radius * radius;
        EXPECT_NEAR(AlphaSum(t), area, std::max(1.0f, area * 0.02f)) << radius;
        if (radius < 3) continue;
        EXPECT_EQ(t.GetPixel(32, 32).a, 1.0f);
        // A pixel centred on the edge is half covered; the rim is no wider than a pixel.
        EXPECT_NEAR(t.GetPixel(32 + static_cast<int>(radius), 32).a, 0.5f, 0.01f);
        EXPECT_EQ(t.GetPixel(32 + static_cast<int>(radius) - 1, 32).a, 1.0f);
        EXPECT_EQ(t.GetPixel(32 + static_cast<int>(radius) + 2, 32).a, 0.0f);
    }
}

TEST(SoftwareCanvasTest, LinesHaveTheirWidthColoursAndCaps) {
    Texture2D t(100, 40);
    SoftwareCanvas canvas(t);
    canvas.Clear(Color::black());
    canvas.FillLine({20, 10.5f}, {80, 10.5f}, 8, 8, {1, 0, 0, 1}, {0, 0, 1, 1}, LineCap::Butt);
    canvas.FillLine({20, 30.5f}, {80, 30.5f}, 8, 8, Color::white(), Color::white(), LineCap::Round);
    // Width: 4 px each side of the middle row.
    EXPECT_TRUE(PixelIs(t, 50, 13, {0.5f, 0, 0.5f, 1}, 6));  // the colour blends halfway
    EXPECT_TRUE(PixelIs(t, 50, 16, Color::black()));
    EXPECT_TRUE(PixelIs(t, 21, 10, {1, 0, 0, 1}, 8));
    EXPECT_TRUE(PixelIs(t, 79, 10, {0, 0, 1, 1}, 8));
    // Square ends stop at the end points, round ones go half the width beyond.
    EXPECT_TRUE(PixelIs(t, 17, 10, Color::black()));
    EXPECT_TRUE(PixelIs(t, 17, 30, Color::white()));
    EXPECT_TRUE(PixelIs(t, 82, 30, Color::white()));
    EXPECT_TRUE(PixelIs(t, 86, 30, Color::black()));

    // A diagonal, tapering line covers about its area.
    Texture2D d(100, 100);
    SoftwareCanvas diagonal(d);
    diagonal.Clear(Color::clear());
    diagonal.FillLine({10, 10}, {90, 90}, 6, 2, Color::white(), Color::white(), LineCap::Butt);
    EXPECT_NEAR(AlphaSum(d), std::hypot(80.0f, 80.0f) * 4, 8);
}

TEST(SoftwareCanvasTest, QuadsSampleTintBlendAndClip) {
    auto picture = std::make_shared<Texture2D>(2, 1);
    picture->SetPixel(0, 0, {1, 0, 0, 1});
    picture->SetPixel(1, 0, {0, 0, 1, 0.5f});
    Texture2D t(40, 20);
    SoftwareCanvas canvas(t);
    canvas.Clear(Color::black());
    canvas.FillQuad({0, 0}, {40, 10}, Color::white(), picture.get(), {0, 0, 1, 1});
    EXPECT_TRUE(PixelIs(t, 2, 5, {1, 0, 0, 1}));
    EXPECT_TRUE(PixelIs(t, 38, 5, {0, 0, 0.5f, 1}));  // half transparent blue over black
    // A mirrored uv, a tint, and a plain rectangle.
    canvas.FillQuad({0, 10}, {40, 10}, {1, 1, 1, 0.5f}, picture.get(), {1, 0, -1, 1});
    EXPECT_TRUE(PixelIs(t, 2, 15, {0, 0, 0.25f, 1}));
    EXPECT_TRUE(PixelIs(t, 38, 15, {0.5f, 0, 0, 1}));

    canvas.PushClip({10, 0}, {10, 20});
    canvas.FillQuad({0, 0}, {40, 20}, Color::white(), nullptr, {0, 0, 1, 1});
    canvas.PopClip();
    canvas.PopClip();  // one too many is harmless
    EXPECT_TRUE(PixelIs(t, 10, 3, Color::white()));
    EXPECT_TRUE(PixelIs(t, 19, 17, Color::white()));
    EXPECT_TRUE(PixelIs(t, 9, 5, {1, 0, 0, 1}));
    // Where red meets half transparent blue, the blend weighs the colours by their alpha.
    EXPECT_TRUE(PixelIs(t, 20, 5, {0.475f, 0, 0.2625f, 1}, 3));
}

TEST(SoftwareCanvasTest, HalfTransparentOverHalfTransparentKeepsStraightAlpha) {
    Texture2D t(1, 1);
    SoftwareCanvas canvas(t);
    canvas.Clear({1, 0, 0, 0.5f});
    canvas.FillQuad({0, 0}, {1, 1}, {0, 0, 1, 0.5f}, nullptr, {0, 0, 1, 1});
    const Color c = t.GetPixel(0, 0);
    EXPECT_NEAR(c.a, 0.75f, 0.01f);
    EXPECT_NEAR(c.r, 1.0f / 3, 0.01f);
    EXPECT_NEAR(c.b, 2.0f / 3, 0.01f);
}

}  // namespace
