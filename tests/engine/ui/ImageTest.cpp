// Images: straight and radial fills, tints, whole pictures, preserved aspect, palette roles, rounded boxes.
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/RawImage.h"

using engine::DrawCommand;
using engine::DrawList;
using engine::FillMethod;
using engine::Rect;

namespace {

// Checks how images turn into draw commands: first the fill geometry on its own, then images drawn
// through a canvas, and last the palette look of an image drawn directly. The tests record into a
// DrawList and read the commands back, taking a as a quad's top left corner and b as its size. The
// fill tests share one rect and one part of a texture, so a cut of the shape can be compared with
// the cut of its picture. The canvas tests add layout, so their expected rects follow from a
// 540x960 screen.
constexpr Rect kRect{100, 200, 200, 100};  // y down
// Covers u 0.5 to 1 and v 0 to 0.25, so a fill that forgot the part's offset or its size gives
// wrong numbers. Across the rect, 200 pixels span 0.5 of u.
const Rect kUv{0.5f, 0, 0.5f, 0.25f};      // the sprite's part of its texture

// Passes the amount on as given, so tests can also try values outside 0 to 1.
DrawList Fill(FillMethod method, int origin, float amount, bool clockwise = true) {
    DrawList list;
    list.Begin(540, 960, engine::Color::clear());
    engine::AppendFilledQuads(list, kRect, engine::Color::white(), nullptr, kUv, {method, origin, amount, clockwise});
    return list;
}

// Sums width times height over the commands whatever their kind, so it suits lists made of fill
// quads. Overlapping pieces count twice, which would push the sum above the expected share.
float Area(const DrawList& list) {
    float a = 0;
    for (const DrawCommand& c : list.commands()) a += c.b.x * c.b.y;
    return a;
}

TEST(ImageFill, StraightFillsCutTheRectAndThePictureAlike) {
    const struct {
        const char* what;
        FillMethod method;
        int origin;
        // Worked for a quarter fill: from the right, 50 of 200 pixels remain, starting at 300 - 50
        // = 250, and u starts at 1 - 0.125 = 0.875. From the bottom, y starts at 300 - 25 = 275
        // and v at 0.25 - 0.0625 = 0.1875.
        Rect quad, uv;
    } cases[] = {
        {"from the left", FillMethod::Horizontal, 0, {100, 200, 50, 100}, {0.5f, 0, 0.125f, 0.25f}},
        {"from the right", FillMethod::Horizontal, 1, {250, 200, 50, 100}, {0.875f, 0, 0.125f, 0.25f}},
        {"from the bottom", FillMethod::Vertical, 0, {100, 275, 200, 25}, {0.5f, 0.1875f, 0.5f, 0.0625f}},
        {"from the top", FillMethod::Vertical, 1, {100, 200, 200, 25}, {0.5f, 0, 0.5f, 0.0625f}},
    };
    for (const auto& c : cases) {
        const DrawList list = Fill(c.method, c.origin, 0.25f);
        // Ends the test on a wrong count, because the next line reads the first command without a
        // check.
        ASSERT_EQ(list.commands().size(), 1u) << c.what;
        const DrawCommand& q = list.commands()[0];
        EXPECT_EQ((Rect{q.a.x, q.a.y, q.b.x, q.b.y}), c.quad) << c.what;
        EXPECT_NEAR(q.uv.x, c.uv.x, 1e-6) << c.what;
        EXPECT_NEAR(q.uv.y, c.uv.y, 1e-6) << c.what;
        EXPECT_NEAR(q.uv.width, c.uv.width, 1e-6) << c.what;
        EXPECT_NEAR(q.uv.height, c.uv.height, 1e-6) << c.what;
    }
    EXPECT_TRUE(Fill(FillMethod::Horizontal, 0, 0).commands().empty()) << "nothing at 0";
    // 7 has to be cut down to 1, which gives the plain 200 * 100 pixels.
    EXPECT_FLOAT_EQ(Area(Fill(FillMethod::Vertical, 0, 7)), 20000) << "amounts above 1 fill it all";
}

TEST(ImageFill, RadialFillSweepsFromItsOriginLikeAClockHand) {
    const float whole = kRect.width * kRect.height;
    // The pieces are upright rectangles while a swept edge is slanted, so the share has to match
    // within 0.01. At 0.7 that allows 13800 to 14200 of the 20000 pixels.
    for (float amount : {0.1f, 0.25f, 0.5f, 0.7f, 0.95f, 1.0f})
        EXPECT_NEAR(Area(Fill(FillMethod::Radial360, 0, amount)) / whole, amount, 0.01) << "amount " << amount;

    // A quarter from the top, clockwise: the upper right quarter, with the matching picture.
    const DrawList quarter = Fill(FillMethod::Radial360, 2, 0.25f);
    // Without this, an empty list would pass the loop below unchecked.
    ASSERT_FALSE(quarter.commands().empty());
    for (const DrawCommand& q : quarter.commands()) {
        // The sweep turns about the rect's centre, x 100 + 200 / 2 = 200 and y 200 + 100 / 2 =
        // 250. Upper right therefore means no piece starts left of 200 or ends below 250.
        EXPECT_GE(q.a.x, 200 - 1e-3);
        EXPECT_LE(q.a.y + q.b.y, 250 + 1e-3);
        // Maps the piece's left edge back into the texture: x 200 lies halfway across the rect and
        // gives 0.5 + 0.5 * 100 / 200 = 0.75.
        EXPECT_NEAR(q.uv.x, 0.5f + 0.5f * (q.a.x - 100) / 200, 1e-5);
    }
    EXPECT_NEAR(Area(quarter), whole / 4, whole * 0.01);

    // Counter-clockwise from the top: the upper left quarter.
    const DrawList leftQuarter = Fill(FillMethod::Radial360, 2, 0.25f, false);
    for (const DrawCommand& q : leftQuarter.commands()) {
        EXPECT_LE(q.a.x + q.b.x, 200 + 1e-3);
        EXPECT_LE(q.a.y + q.b.y, 250 + 1e-3);
    }
    // Three quarters from the left, clockwise: all but the lower left quarter.
    const DrawList threeQuarters = Fill(FillMethod::Radial360, 3, 0.75f);
    // From the left, clockwise passes the top, the right and the bottom, which leaves out x below
    // 200 with y above 250. A piece may meet one of the two conditions but not both.
    for (const DrawCommand& q : threeQuarters.commands())
        EXPECT_FALSE(q.a.x < 200 - 1e-3 && q.a.y > 250 + 1e-3) << "at " << q.a.x << "," << q.a.y;
}

class ImageTest : public ui_test::UiTest {};

TEST_F(ImageTest, AFilledImageDrawsItsFillAmountTintedAndAPictureWhole) {
    engine::GameObject* canvas = MakeCanvas();
    auto* bar = Make("bar", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 20}, {0, 0}})
                    ->AddComponent<engine::Image>();
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    bar->sprite(engine::Sprite::Create(texture));
    bar->color({1, 0, 0, 1});
    bar->type(engine::Image::Type::Filled);
    bar->fillAmount(0.4f);
    auto* photo = Make("photo", canvas)->AddComponent<engine::RawImage>();
    photo->texture(texture);

    DrawList list;
    list.Begin(540, 960, engine::Color::clear());
    ui().DrawInto(list);
    ASSERT_EQ(list.commands().size(), 2u);
    const DrawCommand& fill = list.commands()[0];
    // The bar is centred, so it starts at (540 - 200) / 2 = 170 and (960 - 20) / 2 = 470. Filled
    // to 0.4, its width is 200 * 0.4 = 80.
    EXPECT_EQ((Rect{fill.a.x, fill.a.y, fill.b.x, fill.b.y}), (Rect{170, 470, 80, 20}));
    EXPECT_EQ(fill.colorA, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(list.textureOf(fill), texture);
    // The sprite spans the whole texture, so the uv width equals the fill amount itself.
    EXPECT_FLOAT_EQ(fill.uv.width, 0.4f);
    const DrawCommand& raw = list.commands()[1];
    EXPECT_EQ(list.textureOf(raw), texture) << "drawn after the bar: later siblings draw on top";
    // Made without a layout, the photo gets the fixture's default, a centred 100x100 rect.
    EXPECT_EQ((Rect{raw.a.x, raw.a.y, raw.b.x, raw.b.y}), (Rect{220, 430, 100, 100}));

    // The setter limits the amount, so reading it back gives 0 and not -2.
    bar->fillAmount(-2);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideItsRect) {
    engine::GameObject* canvas = MakeCanvas();
    auto* icon = Make("icon", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}})
                     ->AddComponent<engine::Image>();
    icon->sprite(engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8)));
    icon->preserveAspect(true);
    DrawList list;
    list.Begin(540, 960, engine::Color::clear());
    ui().DrawInto(list);
    ASSERT_EQ(list.commands().size(), 1u);
    const DrawCommand& q = list.commands()[0];
    // A square sprite in a 200x100 rect is bound by the height, so it shrinks to 100x100. The
    // spare 100 pixels of width are split evenly: 170 + 50 = 220.
    EXPECT_EQ((Rect{q.a.x, q.a.y, q.b.x, q.b.y}), (Rect{220, 430, 100, 100}));
}

}  // namespace

// The look: a role takes its colour from the UI's palette, which follows the theme.
TEST(ImageStyle, RoleColourFollowsTheThemeAndRoundedBoxCoversEachPixelOnce) {
    const engine::UiPalette deepBlue = engine::UiPalette::FromTheme({0.17f, 0.23f, 0.33f});
    const engine::UiPalette deepRed = engine::UiPalette::FromTheme({0.29f, 0.18f, 0.25f});
    EXPECT_NE(deepBlue.card, deepRed.card);
    // Cards sit lighter than the background, buttons lighter than cards, white text on all.
    EXPECT_GT(deepBlue.card.b, 0.33f);
    EXPECT_GT(deepBlue.button.g, deepBlue.card.g);
    // A light theme is taken down so that white text stays readable on its accent.
    const engine::UiPalette pale = engine::UiPalette::FromTheme({1, 1, 0.6f});
    // The weights give the perceived brightness of a colour. The theme itself comes to 0.2126 +
    // 0.7152 + 0.0433, about 0.97, so an accent taken over unchanged would fail.
    EXPECT_LT(0.2126f * pale.accent.r + 0.7152f * pale.accent.g + 0.0722f * pale.accent.b, 0.75f);

    engine::Image image;
    image.role(engine::UiRole::Card);
    image.cornerRadius(10);
    engine::DrawList list;
    list.Begin(200, 200, engine::Color::clear());
    // The left edge at 10.4 is off the pixel grid on purpose, and the 0.5 is an opacity that has
    // to reach the discs' alpha.
    image.Draw(list, {{10.4f, 20, 100, 60}, {1, 1}, 0.5f, 1, &deepBlue});
    int quads = 0, discs = 0, clips = 0;
    float area = 0;
    for (const engine::DrawCommand& c : list.commands()) {
        if (c.kind == engine::DrawCommand::Kind::Quad) ++quads, area += c.b.x * c.b.y;
        for (const engine::Disc& d : list.discsOf(c)) {
            ++discs;
            EXPECT_EQ(d.color, deepBlue.card.WithAlpha(deepBlue.card.a * 0.5f));
        }
        // A corner is a disc seen through a clip, so the clip's area is counted and the disc's is
        // not. Four 10x10 corners make 400, and the three quads have to supply the other 5600 of
        // the 6000 pixels.
        if (c.kind == engine::DrawCommand::Kind::PushClip) ++clips, area += c.b.x * c.b.y;
    }
    EXPECT_EQ(quads, 3);
    EXPECT_EQ(discs, 4);
    EXPECT_EQ(clips, 4);
    // The pieces tile the box snapped to whole pixels, with no overlap a translucent fill would show.
    EXPECT_FLOAT_EQ(area, 100 * 60);
}
