// Pointer input to the UI: a click or tap presses a button; other buttons and second fingers do not.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using engine::InputEvent;

namespace {

// The frame's pointer events (y up) reach the UI (y down) in the same frame.
class PointerInputTest : public ui_test::UiTest {
public:
    PointerInputTest() {
        // 200x50 at the top of the screen: y 100..150 down, 810..860 up.
        engine::GameObject* canvas = MakeCanvas();
        engine::GameObject* go = Make("start", canvas, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {200, 50}, {0, -100}});
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>()->onClick().Add([this] { ++clicks; });
    }

    // The event is queued before the step so that this same frame consumes it; a press and its
    // release therefore fall in separate frames.
    void Frame(const InputEvent& e) {
        input().Queue(e);
        tw.Step();
    }
    engine::InputSystem& input() { return tw.world().GetSystem<engine::InputSystem>(); }

    int clicks = 0;
};

TEST_F(PointerInputTest, AMouseClickAndATapPressTheButton) {
    Frame(InputEvent::MouseDown(0, {270, 835}));
    Frame(InputEvent::MouseUp(0, {270, 835}));
    EXPECT_EQ(clicks, 1);

    Frame(InputEvent::TouchDown(0, {250, 820}));
    Frame(InputEvent::TouchMove(0, {260, 825}));
    Frame(InputEvent::TouchUp(0, {260, 825}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerInputTest, OtherButtonsSecondFingersAndMirroredPointsDoNot) {
    Frame(InputEvent::MouseDown(1, {270, 835}));
    Frame(InputEvent::MouseUp(1, {270, 835}));
    EXPECT_EQ(clicks, 0) << "right button";

    Frame(InputEvent::MouseDown(0, {270, 125}));
    Frame(InputEvent::MouseUp(0, {270, 125}));
    EXPECT_EQ(clicks, 0) << "the y-down position read as y-up lands at the bottom";

    Frame(InputEvent::TouchDown(0, {10, 10}));
    Frame(InputEvent::TouchDown(1, {270, 835}));
    Frame(InputEvent::TouchUp(1, {270, 835}));
    EXPECT_EQ(clicks, 0) << "a second finger while the first is down";

    // The last press is never lifted, so a click counted here could come only from a bare press or
    // from the cancel.
    Frame(InputEvent::TouchUp(0, {10, 10}));
    Frame(InputEvent::TouchDown(1, {270, 835}));
    Frame(InputEvent::TouchCancel(1));
    Frame(InputEvent::TouchDown(1, {270, 835}));
    EXPECT_EQ(clicks, 0) << "cancelled";
}

}  // namespace
