// The immediate-mode GUI pass: boxes over the UI, nothing outside the pass, sizes, the default skin.
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/DrawList.h"
#include "engine/ui/GUI.h"

using engine::DrawCommand;

namespace {

// Draws one box from the immediate-mode pass, as a toast would.
class BoxDrawer : public engine::MonoBehaviour {
public:
    std::string text = "Press again to Quit !";
    void OnGUI() override {
        engine::GUIStyle& style = *engine::GUI::skin().box;
        style.fontSize = 18;
        style.alignment = engine::TextAnchor::MiddleCenter;
        style.normal.textColor = engine::Color::white();
        const engine::Vector2 size = style.CalcSize(text);
        engine::GUI::Box({10, 20, size.x, size.y + 5}, text);
    }
};

class GUITest : public ui_test::UiTest {};

TEST_F(GUITest, BoxesFromOnGUIDrawOverTheUI) {
    tw.Create("toast")->AddComponent<BoxDrawer>();
    tw.Step(2);  // the first frame starts the behaviour
    const auto& commands = ui().frameList().commands();
    ASSERT_EQ(commands.size(), 2u);
    const DrawCommand& background = commands[0];
    const DrawCommand& text = commands[1];
    EXPECT_EQ(background.kind, DrawCommand::Kind::Quad);
    EXPECT_EQ(background.colorA, engine::GUISkin::DefaultBox().normal.background);
    EXPECT_EQ(text.kind, DrawCommand::Kind::Text);
    const engine::TextItem& item = ui().frameList().textOf(text);
    EXPECT_EQ(item.text, "Press again to Quit !");
    EXPECT_EQ(item.style.fontSize, 18);
    EXPECT_EQ(item.style.alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(item.style.color, engine::Color::white());
    // The text sits inside the padding of the box.
    const engine::RectOffset pad = engine::GUISkin::DefaultBox().padding;
    EXPECT_FLOAT_EQ(text.a.x, background.a.x + pad.left);
    EXPECT_FLOAT_EQ(text.b.y, background.b.y - pad.vertical());
}

TEST_F(GUITest, CallsOutsideTheGuiPassDrawNothing) {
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
    EXPECT_FLOAT_EQ(padded.x, bare.x + 10);
    EXPECT_FLOAT_EQ(padded.y, bare.y + 5);
    EXPECT_GT(style.CalcSize("Hello, world").x, bare.x);
    EXPECT_FLOAT_EQ(style.CalcSize("one\ntwo").y, 2 * bare.y + 5) << "one line per line break";
    EXPECT_GT(style.CalcSize("你好").x, style.CalcSize("ab").x) << "wide scripts take more room";
}

TEST_F(GUITest, EachWorldStartsWithTheDefaultSkin) {
    engine::GUI::skin().box->fontSize = 30;
    EXPECT_EQ(engine::GUI::skin().box->fontSize, 30);
    testing_support::TestWorld other;
    EXPECT_EQ(engine::GUI::skin().box->fontSize, 0);
}

}  // namespace
