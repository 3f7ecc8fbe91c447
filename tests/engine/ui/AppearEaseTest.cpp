// Appearing panels: drawn faded and smaller from their first frame, tappable where they will stay.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/DrawList.h"
#include "engine/ui/AppearEase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::DrawCommand;

namespace {

class AppearEaseTest : public ui_test::UiTest {
public:
    AppearEaseTest() {
        canvas = MakeCanvas();
        panel = Make("Panel", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        ease = panel->AddComponent<engine::AppearEase>();
        button = Make("Ok", panel, {.size = {200, 100}, .position = {100, 0}});
        button->AddComponent<engine::Image>()->color({0.5f, 0.5f, 0.5f, 1});
        button->AddComponent<engine::Button>()->onClick().Add([this] { ++clicks; });
        engine::GameObject* label = Make("Label", button, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        auto* text = label->AddComponent<engine::Text>();
        text->text("OK");
        text->fontSize(30);
        panel->SetActive(false);
        tw.Step();
    }
    // The first command of `kind` drawn this frame.
    DrawCommand Drawn(DrawCommand::Kind kind) {
        engine::DrawList list;
        list.Begin(540, 960, engine::Color::clear());
        ui().DrawInto(list);
        for (const DrawCommand& c : list.commands())
            if (c.kind == kind) return c;
        ADD_FAILURE() << "not drawn";
        return {};
    }

    engine::GameObject *canvas, *panel, *button;
    engine::AppearEase* ease;
    int clicks = 0;
};

TEST_F(AppearEaseTest, FirstFrameIsFadedAndSmallerButTappableWhereItWillStay) {
    panel->SetActive(true);
    const auto laidOut = ui().FindButtonRect("Ok");
    ASSERT_TRUE(laidOut);
    EXPECT_EQ(*laidOut, engine::Rect(270, 430, 200, 100));  // the final layout

    const DrawCommand quad = Drawn(DrawCommand::Kind::Quad);
    EXPECT_NEAR(quad.colorA.a, 0.3f, 1e-4f);
    EXPECT_NEAR(quad.a.x, 270, 1e-3f);  // 0.9 of its width, about the panel's centre
    EXPECT_NEAR(quad.b.x, 180, 1e-3f);
    // The label is there, at its own size, moved with the button's centre.
    const DrawCommand label = Drawn(DrawCommand::Kind::Text);
    EXPECT_FLOAT_EQ(label.b.x, 200);
    EXPECT_NEAR(label.a.x, 260, 1e-3f);

    // A tap on the edge of the final rectangle, outside the smaller drawing, is taken at once.
    Tap({465, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(AppearEaseTest, EasesOutToFullSizeAndRestartsEachTimeItShows) {
    panel->SetActive(true);
    tw.Step();
    tw.RunForRealTime(0.1);
    const float halfway = Drawn(DrawCommand::Kind::Quad).colorA.a;
    // Ease out: past the middle of the change at half the time.
    EXPECT_GT(halfway, 0.3f + 0.7f * 0.5f);
    EXPECT_LT(halfway, 1.0f);

    tw.RunForRealTime(0.2);
    const DrawCommand settled = Drawn(DrawCommand::Kind::Quad);
    EXPECT_FLOAT_EQ(settled.colorA.a, 1.0f);
    EXPECT_FLOAT_EQ(settled.b.x, 200);

    panel->SetActive(false);
    tw.Step();
    panel->SetActive(true);
    EXPECT_NEAR(Drawn(DrawCommand::Kind::Quad).colorA.a, 0.3f, 1e-4f);
}

TEST_F(AppearEaseTest, StartsNoFainterOrSmallerThanReadable) {
    ease->fromAlpha(0);
    ease->fromScale(0.2f);
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(ease->alpha(), 0.3f);
    EXPECT_FLOAT_EQ(ease->scale(), 0.9f);
    ease->duration(0);
    EXPECT_FLOAT_EQ(ease->alpha(), 1.0f);
}

}  // namespace
