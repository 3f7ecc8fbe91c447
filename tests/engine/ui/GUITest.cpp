// The immediate-mode GUI pass: boxes over the UI, nothing outside the pass, sizes, the default skin.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "UiFixture.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/DrawList.h"
#include "engine/ui/GUI.h"
#include "engine/ui/UiSystem.h"

using engine::DrawCommand;

namespace {

// Draws one box from the immediate-mode pass, as a toast would.
class BoxDrawer : public engine::MonoBehaviour {
public:
    std::string text = "Press again to Quit !";
    void OnGUI() override {
        // This is the world's own skin, not a copy, so the settings stay on it from one pass to
        // the next.
        engine::GUIStyle& style = *engine::GUI::skin().box;
        style.fontSize = 18;
        style.alignment = engine::TextAnchor::MiddleCenter;
        style.normal.textColor = engine::Color::white();
        // Measured after the font size is set, since the size depends on it. The box is then made
        // 5 higher than the text and padding need.
        const engine::Vector2 size = style.CalcSize(text);
        engine::GUI::Box({10, 20, size.x, size.y + 5}, text);
    }
};

class GUITest : public ui_test::UiTest {};

// The default skin's box is the interface's card: its shadow, its rounded fill in the palette's
// card colour, then the text in the text role, inside the padding.
TEST_F(GUITest, BoxesFromOnGUIDrawOverTheUIAsCards) {
    ui().FollowTheme({0.55f, 0.15f, 0.2f});
    tw.Create("toast")->AddComponent<BoxDrawer>();
    tw.Step(2);  // the first frame starts the behaviour
    const engine::UiPalette& palette = ui().palette();
    const auto& commands = ui().frameList().commands();
    // The least a card can be: a shadow, a fill and the text.
    ASSERT_GE(commands.size(), 3u);
    const DrawCommand& text = commands.back();
    ASSERT_EQ(text.kind, DrawCommand::Kind::Text);
    const engine::TextItem& item = ui().frameList().textOf(text);
    EXPECT_EQ(item.text, "Press again to Quit !");
    EXPECT_EQ(item.style.fontSize, 18);
    EXPECT_EQ(item.style.alignment, engine::TextAnchor::MiddleCenter);
    // BoxDrawer asked for white, yet the palette's text colour is drawn: in the default skin the
    // role decides over the style's own colour.
    EXPECT_EQ(item.style.color, palette.text);

    // The card may be drawn in several pieces, so its edges are gathered as the extremes over all
    // fill quads. The start values are ones that any piece on screen will replace.
    float cardTop = 1e9f, cardLeft = 1e9f, cardBottom = 0, shadowBottom = 0;
    bool round = false;
    // Stops before the last command, which is the text checked above.
    for (std::size_t i = 0; i + 1 < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        round = round || c.kind == DrawCommand::Kind::Discs;
        // Discs only prove that corners are rounded. The quads alone give the edges.
        if (c.kind != DrawCommand::Kind::Quad) continue;
        if (c.colorA == palette.shadow) {
            EXPECT_LT(i, commands.size() / 2) << "the shadow is drawn under the card";
            shadowBottom = std::max(shadowBottom, c.a.y + c.b.y);
        } else {
            EXPECT_EQ(c.colorA, palette.card) << "piece " << i;
            cardTop = std::min(cardTop, c.a.y);
            cardLeft = std::min(cardLeft, c.a.x);
            cardBottom = std::max(cardBottom, c.a.y + c.b.y);
        }
    }
    EXPECT_TRUE(round) << "rounded corners";
    EXPECT_EQ(cardTop, 20);
    EXPECT_EQ(cardLeft, 10);
    EXPECT_GT(shadowBottom, cardBottom) << "the shadow falls below the card";
    const engine::RectOffset pad = engine::GUISkin::DefaultBox().padding;
    EXPECT_FLOAT_EQ(text.a.x, cardLeft + pad.left);
    // The text gets the card's height less the top and bottom padding.
    EXPECT_FLOAT_EQ(text.b.y, cardBottom - cardTop - pad.vertical());
}

// A style of its own colours and no corner is drawn as it was set: one plain quad.
TEST_F(GUITest, AStyleWithoutRolesKeepsItsOwnColours) {
    class Plain : public engine::MonoBehaviour {
    public:
        void OnGUI() override {
            engine::GUIStyle style;
            style.normal.textColor = engine::Color::white();
            style.normal.background = {0, 0, 0, 0.55f};
            engine::GUI::Box({5, 5, 120, 30}, "plain", style);
        }
    };
    tw.Create("plain")->AddComponent<Plain>();
    tw.Step(2);
    const auto& commands = ui().frameList().commands();
    // One quad and one text, so neither a shadow nor corner pieces were added.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::Quad);
    EXPECT_EQ(commands[0].colorA, engine::Color(0, 0, 0, 0.55f));
    EXPECT_EQ(ui().frameList().textOf(commands[1]).style.color, engine::Color::white());
}

TEST_F(GUITest, CallsOutsideTheGuiPassDrawNothing) {
    // Runs a whole frame first, so that the Box call below comes after the pass has closed.
    tw.Step();
    engine::GUI::Box({0, 0, 100, 30}, "late");
    EXPECT_TRUE(ui().frameList().commands().empty());
}

TEST_F(GUITest, CalcSizeIsTheTextExtentPlusPadding) {
    engine::GUIStyle style;
    style.fontSize = 20;
    const engine::Vector2 bare = style.CalcSize("Hello");
    style.padding = {6, 4, 3, 2};
    const engine::Vector2 padded = style.CalcSize("Hello");
    // Left and right padding add 6 + 4 = 10 to the width, and top and bottom add 3 + 2 = 5 to the
    // height.
    EXPECT_FLOAT_EQ(padded.x, bare.x + 10);
    EXPECT_FLOAT_EQ(padded.y, bare.y + 5);
    EXPECT_GT(style.CalcSize("Hello, world").x, bare.x);
    // The padding is counted once for the whole text, not once per line.
    EXPECT_FLOAT_EQ(style.CalcSize("one\ntwo").y, 2 * bare.y + 5) << "one line per line break";
    // Both strings have two characters and the same padding, so the difference comes from the
    // glyph widths.
    EXPECT_GT(style.CalcSize("你好").x, style.CalcSize("ab").x) << "wide scripts take more room";
}

TEST_F(GUITest, EachWorldStartsWithTheDefaultSkin) {
    engine::GUI::skin().box->fontSize = 30;
    EXPECT_EQ(engine::GUI::skin().box->fontSize, 30);
    // Once a second world exists, skin() answers with that world's skin, and the 30 set on the
    // first one does not carry over.
    testing_support::TestWorld other;
    EXPECT_EQ(engine::GUI::skin().box->fontSize, 0);
}

}  // namespace
