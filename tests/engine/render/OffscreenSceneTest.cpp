// Scenes drawn offscreen: circles, lines and text on their pixels, shared materials, drawing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "RenderFixture.h"
#include "engine/data/Resources.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace {

using engine::Color;
using render_test::PixelIs;

// Must equal the backgroundColor in kScene: InkIn counts a pixel as drawn when it strays from this
// colour.
const Color kBackground{0.1f, 0.1f, 0.2f, 1};
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// Pixels that differ from the background inside a region: their bounding box.
struct Ink {
    // The bounds start inside out so that the first pixel found sets all four. With count 0 they
    // mean nothing and maxX - minX would overflow, so check count first.
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN, count = 0;
    // maxX is the last inked column, so the far edge is maxX + 1: columns 90 to 109 give (90 + 109
    // + 1) / 2 = 100.
    float centreX() const { return (minX + maxX + 1) / 2.0f; }
    float centreY() const { return (minY + maxY + 1) / 2.0f; }
};
// The upper limits x1 and y1 are excluded. The tolerance of 8 keeps pixels that barely differ from
// the background out of the box.
Ink InkIn(const engine::Texture2D& t, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!PixelIs(t, x, y, kBackground, 8)) {
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
                ++ink.count;
            }
    return ink;
}

class OffscreenSceneTest : public render_test::RenderTest {
public:
    // The base constructor has already made the folders and the world, and the files are written
    // before a test body loads them. At 64 pixels a unit the 64-pixel picture spans one unit, so a
    // dot is 40 px wide on the screen.
    OffscreenSceneTest() {
        EXPECT_TRUE(engine::SavePng(*render_test::DiscPicture(64, 31), (assets / "sprites/dot.png").string()));
        render_test::WriteFile(assets / "sprites/dot.sprite.json", R"({"pixelsPerUnit": 64})");
        render_test::WriteFile(assets / "materials/line.json", R"({"color": [1, 1, 1, 1]})");
    }

    // A dot sprite of the given colour and sorting order.
    engine::SpriteRenderer* addDot(const char* name, Color c, int order) {
        auto dot = engine::Resources::Load<engine::Sprite>("sprites/dot");
        // ASSERT_TRUE would not compile here, as it returns without a value from a function that
        // must return a pointer.
        EXPECT_TRUE(dot);
        // The object is not moved from where it is created, so all dots pile up on pixel (100,
        // 200) and only the drawing order decides which colour shows there.
        auto* r = tw->Create(name)->AddComponent<engine::SpriteRenderer>();
        r->sprite(dot);
        r->color(c);
        r->sortingOrder(order);
        return r;
    }
};

// A circle, a line and a text from a scene file: 40 pixels a world unit, the origin at (100, 200)
// of the picture (y down).
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
    {"type": "engine.Camera", "fields": {"orthographicSize": 5, "backgroundColor": [0.1, 0.1, 0.2, 1]}}]},
  {"name": "Circle", "position": [-1, 2, 0], "components": [
    {"type": "engine.SpriteRenderer", "fields": {"sprite": "sprites/dot", "color": [1, 0, 0, 1]}}]},
  {"name": "Line", "components": [
    {"type": "engine.LineRenderer", "fields": {"positions": [[-2, -2, 0], [2, -2, 0]], "startWidth": 0.25,
      "endWidth": 0.25, "startColor": [0, 1, 0, 1], "endColor": [0, 1, 0, 1], "sharedMaterial": "materials/line"}}]},
  {"name": "Label", "position": [0, -3.5, 0], "components": [
    {"type": "engine.TextMesh", "fields": {"text": "HI", "fontSize": 40, "characterSize": 0.25, "anchor": 4,
      "color": [1, 1, 1, 1]}}]}
]})";

TEST_F(OffscreenSceneTest, CircleLineAndTextLandOnTheirPixels) {
    ASSERT_TRUE(tw->LoadSceneJson("Picture", kScene));
    const engine::Texture2D& p = Picture();
    ASSERT_EQ(p.width(), kWidth);
    ASSERT_EQ(p.height(), kHeight);

    // The circle: centre (60, 120), radius 31/64 units = 19.4 px, drawn as a smooth disc.
    EXPECT_TRUE(PixelIs(p, 60, 120, kRed));
    EXPECT_TRUE(PixelIs(p, 60 + 17, 120, kRed));
    EXPECT_TRUE(PixelIs(p, 60, 120 - 17, kRed));
    EXPECT_TRUE(PixelIs(p, 60 + 22, 120, kBackground));
    EXPECT_TRUE(PixelIs(p, 60 + 15, 120 + 15, kBackground));  // outside the disc, inside its square
    const auto& commands = tw->world().GetSystem<engine::RenderSystem>().drawList().commands();
    EXPECT_TRUE(std::any_of(commands.begin(), commands.end(),
                            [](const engine::DrawCommand& c) { return c.kind == engine::DrawCommand::Kind::Discs; }));

    // The line: y = -2 is row 280, 10 px wide, from x 20 to 180 with square ends.
    EXPECT_TRUE(PixelIs(p, 100, 280, kGreen));
    EXPECT_TRUE(PixelIs(p, 100, 276, kGreen));
    EXPECT_TRUE(PixelIs(p, 100, 287, kBackground));
    EXPECT_TRUE(PixelIs(p, 23, 280, kGreen));
    EXPECT_TRUE(PixelIs(p, 16, 280, kBackground));

    // The text: white, centred on (100, 340), 40 px high letters; nothing drawn elsewhere.
    const Ink text = InkIn(p, 0, 300, kWidth, kHeight);
    ASSERT_GT(text.count, 50);
    EXPECT_NEAR(text.centreX(), 100, 4);
    EXPECT_NEAR(text.centreY(), 340, 8);
    EXPECT_GT(text.maxX - text.minX, 20);
    EXPECT_LT(text.maxY - text.minY, 40);
    bool someFullyWhite = false;
    for (int y = text.minY; y <= text.maxY; ++y)
        for (int x = text.minX; x <= text.maxX; ++x) someFullyWhite |= PixelIs(p, x, y, Color::white(), 2);
    EXPECT_TRUE(someFullyWhite);
    EXPECT_EQ(InkIn(p, 0, 150, kWidth, 270).count, 0);
    EXPECT_EQ(InkIn(p, 0, 0, kWidth, 95).count, 0);
}

// The game fades its shared materials: one colour change reaches every line using it.
TEST_F(OffscreenSceneTest, SharedMaterialAlphaFadesEveryUser) {
    ASSERT_TRUE(tw->LoadSceneJson("Picture", kScene));
    auto material = engine::Resources::Load<engine::Material>("materials/line");
    ASSERT_TRUE(material);
    auto* line = engine::GameObject::Find("Line")->GetComponent<engine::LineRenderer>();
    // The scene and this test must hold the same material object; with a copy, the changes below
    // would never reach the line.
    ASSERT_EQ(line->sharedMaterial(), material);

    material->color(material->color().WithAlpha(0.5f));
    // Half alpha mixes the line evenly with the background: (0.05, 0.55, 0.1).
    EXPECT_TRUE(PixelIs(Picture(), 100, 280, Color::LerpUnclamped(kBackground, kGreen, 0.5f)));
    material->color(material->color().WithAlpha(0));
    EXPECT_TRUE(PixelIs(Picture(), 100, 280, kBackground));
    // This also brings alpha back to 1, so black comes from the product (0, 1, 0) × (1, 0, 0) and
    // differs from the background seen just before.
    material->color(Color{1, 0, 0, 1});  // tints: green × red is black
    EXPECT_TRUE(PixelIs(Picture(), 100, 280, Color::black()));
}

TEST_F(OffscreenSceneTest, SortingOrderDecidesWhatIsOnTop) {
    MakeCamera(kBackground);
    // Blue is created first but has the higher order, so a drawing order that followed creation
    // would put red on top and fail.
    addDot("blue", kBlue, 1);
    auto* red = addDot("red", kRed, 0);
    EXPECT_TRUE(PixelIs(Picture(), 100, 200, kBlue));
    red->sortingOrder(2);
    EXPECT_TRUE(PixelIs(Picture(), 100, 200, kRed));
    red->enabled(false);
    EXPECT_TRUE(PixelIs(Picture(), 100, 200, kBlue));
    // Among equal orders a line goes over a sprite, whichever came first.
    auto* line = tw->Create("line")->AddComponent<engine::LineRenderer>();
    // The line runs through the world origin and is 0.1 × 40 = 4 px wide, so it covers rows 198 to
    // 201 at the sampled pixel. Red is disabled by now, which leaves a tie at order 1 between blue
    // and the line.
    line->SetPosition(0, {-1, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    line->startWidth(0.1f);
    line->endWidth(0.1f);
    line->startColor(kGreen);
    line->endColor(kGreen);
    line->sortingOrder(1);
    EXPECT_TRUE(PixelIs(Picture(), 100, 200, kGreen));
}

// The drawing order is kept from frame to frame while renderers leave, come back, are destroyed
// and change order.
TEST_F(OffscreenSceneTest, DrawingOrderFollowsRenderersBetweenFrames) {
    MakeCamera(kBackground);
    auto* low = addDot("low", kBlue, 0);
    auto* mid = addDot("mid", kGreen, 1);
    auto* top = addDot("top", kRed, 2);
    EXPECT_TRUE(PixelIs(Picture(), 100, 200, kRed));
    mid->enabled(false);
    top->enabled(false);
    EXPECT_TRUE(PixelIs(Picture(), 100, 200, kBlue));
    mid->enabled(true);
    EXPECT_TRUE(PixelIs(Picture(), 100, 200, kGreen));
    top->enabled(true);
    EXPECT_TRUE(PixelIs(Picture(), 100, 200, kRed));
    // Destroys just the renderer component, not its game object; the pointer must not be used
    // after this.
    engine::DestroyImmediate(top);
    EXPECT_TRUE(PixelIs(Picture(), 100, 200, kGreen));
    low->sortingOrder(5);
    EXPECT_TRUE(PixelIs(Picture(), 100, 200, kBlue));
    // Order -1 puts the new dot beneath the others, so low, now at order 5, still shows.
    addDot("under", kRed, -1);
    mid->enabled(false);
    EXPECT_TRUE(PixelIs(Picture(), 100, 200, kBlue));
    // Low and under remain: the disabled mid is not counted, nor is the destroyed top.
    EXPECT_EQ(tw->world().GetSystem<engine::RenderSystem>().rendererCount(), 2u);
}

// A picture that is not a disc is drawn as a textured quad, tinted, flipped on request.
TEST_F(OffscreenSceneTest, OtherSpritesAreTexturedQuads) {
    MakeCamera(kBackground);
    auto texture = std::make_shared<engine::Texture2D>(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, x < 2 ? Color::white() : kBlue);
    auto sprite = engine::Sprite::Create(texture, 2);  // 2 by 1 units: 80 by 40 px
    auto* r = tw->Create("flag")->AddComponent<engine::SpriteRenderer>();
    r->sprite(sprite);
    r->color({1, 1, 0, 1});

    const engine::Texture2D& p = Picture();
    EXPECT_TRUE(PixelIs(p, 70, 200, {1, 1, 0, 1}));     // white × yellow
    EXPECT_TRUE(PixelIs(p, 130, 200, Color::black()));  // blue × yellow
    EXPECT_TRUE(PixelIs(p, 57, 200, kBackground));
    EXPECT_TRUE(PixelIs(p, 100, 177, kBackground));
    EXPECT_NEAR(r->bounds().size.x, 2, 1e-5f);
    EXPECT_NEAR(r->bounds().size.y, 1, 1e-5f);

    r->flipX(true);
    EXPECT_TRUE(PixelIs(Picture(), 70, 200, Color::black()));
}

TEST_F(OffscreenSceneTest, TextMeshAnchorPutsThatCornerOnThePosition) {
    MakeCamera(kBackground);
    auto* mesh = tw->Create("label")->AddComponent<engine::TextMesh>();
    mesh->text("Hi");
    mesh->fontSize(30);
    mesh->characterSize(0.25f);  // 30 px letters
    struct Case {
        engine::TextAnchor anchor;
        int column, row;  // 0, 1, 2: before, on, after the point
    };
    for (const Case c : {Case{engine::TextAnchor::UpperLeft, 2, 2}, Case{engine::TextAnchor::MiddleCenter, 1, 1},
                         Case{engine::TextAnchor::LowerRight, 0, 0}}) {
        mesh->anchor(c.anchor);
        const Ink ink = InkIn(Picture(), 0, 0, kWidth, kHeight);
        ASSERT_GT(ink.count, 0) << static_cast<int>(c.anchor);
        switch (c.column) {
            case 0:
                EXPECT_LE(ink.maxX, 100);
                break;
            case 1:
                EXPECT_NEAR(ink.centreX(), 100, 3);
                break;
            default:
                EXPECT_GE(ink.minX, 100);
                break;
        }
        switch (c.row) {
            case 0:
                EXPECT_LE(ink.maxY, 200);
                break;
            case 1:
                EXPECT_NEAR(ink.centreY(), 200, 6);
                break;
            default:
                EXPECT_GE(ink.minY, 200);
                break;
        }
    }
}

}  // namespace
