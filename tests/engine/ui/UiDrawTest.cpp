// UI drawing: canvases by sorting order, text in its rect, after the world, held buttons darker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::DrawCommand;

namespace {

// Checks the order and the look of what the UI draws. Images carry a number in their red channel,
// and reading the channels back from the draw list gives the order of drawing. One test also runs
// whole frames through the render system, where this component adds an immediate-mode box after
// the canvas UI. The last test draws repeatedly while a pointer presses, leaves and returns, and
// compares the red values to see which images have darkened.
class GuiLabel : public engine::MonoBehaviour {
public:
    // A plain style (a quad and a text), so the order of the passes reads from the list's end.
    void OnGUI() override {
        engine::GUIStyle plain;
        plain.normal.background = {0.5f, 0.5f, 0.5f, 1};
        engine::GUI::Box({0, 0, 100, 30}, "gui", plain);
    }
};

class UiDrawTest : public ui_test::UiTest {
public:
    // Images tagged by their red channel, so the drawing order can be read back.
    engine::GameObject* Tagged(engine::GameObject* parent, const std::string& name, float tag) {
        engine::GameObject* go = Make(name, parent);
        go->AddComponent<engine::Image>()->color({tag, 1, 1, 1});
        return go;
    }
    // Skips commands of other kinds, so the result holds one tag per plain image in drawing order.
    // It also shows tints, since darkening lowers the red value.
    static std::vector<float> Tags(const engine::DrawList& list) {
        std::vector<float> out;
        for (const DrawCommand& c : list.commands())
            if (c.kind == DrawCommand::Kind::Quad) out.push_back(c.colorA.r);
        return out;
    }
};

TEST_F(UiDrawTest, CanvasesDrawBySortingOrderAndChildrenAfterParents) {
    engine::GameObject* front = MakeCanvas("front", 2);
    engine::GameObject* back = MakeCanvas("back", -1);
    Tagged(front, "f", 0.5f);
    // Tagged returns the object it made, which lets the inner call serve as the parent of the
    // outer one.
    Tagged(Tagged(back, "b1", 0.1f), "b1child", 0.2f);
    Tagged(back, "b2", 0.3f);
    // A canvas below another belongs to that tree and keeps its place in it.
    engine::GameObject* nested = Make("nested", back);
    // An order of 10 would lift this canvas above the front one at 2 if it counted by itself. The
    // expected 0.4 before 0.5 shows that it stays with its parent tree.
    nested->AddComponent<engine::Canvas>()->sortingOrder(10);
    Tagged(nested, "n", 0.4f);

    engine::DrawList list;
    list.Begin(540, 960, engine::Color::clear());
    ui().DrawInto(list);
    EXPECT_EQ(Tags(list), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f}));

    // -5 is below the back canvas at -1, so 0.5 moves from last to first.
    front->GetComponent<engine::Canvas>()->sortingOrder(-5);
    // Begin starts the list afresh. Otherwise the five tags of the first drawing would still be in
    // front.
    list.Begin(540, 960, engine::Color::clear());
    ui().DrawInto(list);
    EXPECT_EQ(Tags(list), (std::vector<float>{0.5f, 0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST_F(UiDrawTest, TextIsDrawnInItsRectAtTheCanvasScale) {
    engine::GameObject* canvas = MakeCanvas();
    // Doubles everything measured in canvas units: 100x20 becomes 200x40, centred at (540 - 200) /
    // 2 = 170 and (960 - 40) / 2 = 460, and font size 15 becomes 30.
    canvas->GetComponent<engine::Canvas>()->scaleFactor(2);
    auto* label = Make("score", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 20}, {0, 0}})
                      ->AddComponent<engine::Text>();
    label->text("Score 12");
    label->fontSize(15);
    label->alignment(engine::TextAnchor::MiddleCenter);
    label->color({0, 0, 0, 0.5f});
    engine::DrawList list;
    list.Begin(540, 960, engine::Color::clear());
    ui().DrawInto(list);
    ASSERT_EQ(list.commands().size(), 1u);
    const DrawCommand& t = list.commands()[0];
    EXPECT_EQ(t.kind, DrawCommand::Kind::Text);
    const engine::TextItem& item = list.textOf(t);
    EXPECT_EQ(item.text, "Score 12");
    EXPECT_EQ((engine::Rect{t.a.x, t.a.y, t.b.x, t.b.y}), (engine::Rect{170, 460, 200, 40}));
    EXPECT_EQ(item.style.fontSize, 30);
    EXPECT_EQ(item.style.alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(item.style.color, (engine::Color{0, 0, 0, 0.5f}));
}

TEST_F(UiDrawTest, TheUiFollowsTheWorldInTheRenderersListAndTheGuiPassFollowsTheUi) {
    auto& render = tw.world().GetSystem<engine::RenderSystem>();
    Tagged(MakeCanvas(), "panel", 0.25f);
    tw.Create("gui")->AddComponent<GuiLabel>();
    tw.Step(2);
    // Compares addresses: the UI has to write into the renderer's own list and not into a copy.
    EXPECT_EQ(&ui().frameList(), &render.drawList());
    const auto& commands = render.drawList().commands();
    // The checks count from the end, since the world may put commands in front. The last three are
    // the panel's quad, the box's background and the box's text.
    ASSERT_GE(commands.size(), 3u);
    const DrawCommand& panel = commands[commands.size() - 3];
    EXPECT_EQ(panel.kind, DrawCommand::Kind::Quad);
    EXPECT_FLOAT_EQ(panel.colorA.r, 0.25f);
    EXPECT_EQ(commands.back().kind, DrawCommand::Kind::Text);
    EXPECT_EQ(render.drawList().textOf(commands.back()).text, "gui");
}

}  // namespace

namespace {

TEST_F(UiDrawTest, AHeldButtonAndItsLabelDrawDarkerUntilThePointerLeavesOrLifts) {
    engine::GameObject* canvas = MakeCanvas();
    engine::GameObject* button = Tagged(canvas, "button", 1.0f);
    button->AddComponent<engine::Button>();
    Tagged(button, "label", 0.8f);
    // Moved 300 up, so the press at the screen's centre does not meet it. The label keeps the
    // button's place, so the same press falls on both.
    Tagged(canvas, "other", 0.6f)->GetComponent<engine::RectTransform>()->anchoredPosition({0, 300});
    const engine::Vector2 centre{270, 480};
    // Records into a new list on each call, so the results of separate drawings can be compared
    // directly.
    auto draw = [this] {
        engine::DrawList list;
        list.Begin(540, 960, engine::Color::clear());
        ui().DrawInto(list);
        return Tags(list);
    };
    const std::vector<float> normal{1.0f, 0.8f, 0.6f};
    ASSERT_EQ(draw(), normal);

    ui().PointerDown(centre);
    const std::vector<float> held = draw();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_LT(held[0], 0.9f);
    // Dividing by the button's own red value cancels the tint, so the factor itself is not fixed
    // here. Label and button only have to share it, because 0.8 / 1.0 must remain.
    EXPECT_NEAR(held[1] / held[0], 0.8f, 1e-4f) << "the label darkens with its button";
    EXPECT_EQ(held[2], 0.6f);

    // Leaving ends the darker look but not the hold: the pointer is still down, so moving back
    // darkens the button again without a new press.
    ui().PointerMove({10, 10});
    EXPECT_EQ(draw(), normal) << "slid off";
    ui().PointerMove(centre);
    EXPECT_EQ(draw(), held);
    // Disabled in the middle of a hold, so the state has to be looked up when drawing and not just
    // when the press begins.
    button->GetComponent<engine::Button>()->interactable(false);
    EXPECT_EQ(draw(), normal) << "a disabled button never looks pressed";
    button->GetComponent<engine::Button>()->interactable(true);
    ui().PointerUp(centre);
    EXPECT_EQ(draw(), normal);
}

}  // namespace
