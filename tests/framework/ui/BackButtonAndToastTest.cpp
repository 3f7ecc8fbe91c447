// The back button and toasts: the second press to exit, level loads, toasts' places, sizes, wraps.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GUIStyle.h"
#include "engine/ui/UiSystem.h"
#include "framework/ui/BackButtonManager.h"
#include "framework/ui/Toast.h"
#include "support/TestWorld.h"

namespace VeyraEngine {
namespace {

// Between a toast and the screen's edges, in points (one pixel each here).
constexpr float kMargin = 16;

class BackButtonAndToastTest : public ::testing::Test {
protected:
    BackButtonAndToastTest() {
        engine::Screen::Reset();
        // The width is odd on purpose: half of it is 540.5, which shows whether a position was cut
        // to whole pixels.
        engine::Screen::SetSize(1081, 1920);
        manager = BackButtonManager::Instance();
    }
    ~BackButtonAndToastTest() override { engine::Screen::Reset(); }

    // One frame with the back key pressed, and one with it released.
    void PressBack() {
        Input().Queue(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
        world.Step();
        // The release is just queued and is handled in the next frame. Two calls in a row
        // therefore put a release and a new press into one frame, which still counts as a second
        // press.
        Input().Queue(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
    }
    engine::InputSystem& Input() { return world.world().GetSystem<engine::InputSystem>(); }
    Toast& TheToast() { return *Toast::Instance(); }
    bool Showing(const std::string& text) { return Toast::IsVisible() && TheToast().currentText() == text; }

    testing_support::TestWorld world;
    BackButtonManager* manager = nullptr;
};

TEST_F(BackButtonAndToastTest, ExitAsksForASecondPressWithinTheWindow) {
    BackButtonManager::SetActionExit("ignored");
    PressBack();
    EXPECT_EQ(BackButtonManager::GetClickCount(), 1);
    EXPECT_TRUE(Showing("Press again to Quit !"));
    world.Step();  // the toast made during that frame draws from the next one
    const engine::Rect box = TheToast().box();
    EXPECT_EQ(box.y + box.height, 1920.0f - kMargin) << "bottom centre, clear of the edge";
    EXPECT_FLOAT_EQ(box.x + box.width / 2, 540.0f);
    world.RunFor(2.9);
    EXPECT_TRUE(Toast::IsVisible());
    world.RunFor(0.2);
    EXPECT_FALSE(Toast::IsVisible()) << "three seconds";
    EXPECT_FALSE(world.world().quitRequested());
    PressBack();
    EXPECT_TRUE(world.world().quitRequested());
}

TEST_F(BackButtonAndToastTest, TheWindowIsFixedAndAPressIsCountedBeforeItRunsOut) {
    BackButtonManager::SetActionExit("");
    const float windowEnd = manager->windowEnd();
    // One frame is left out because PressBack steps one itself, which brings the press to 4.9
    // seconds.
    world.RunFor(4.9 - 1.0 / 60);
    PressBack();  // 4.9 s into the window
    world.RunFor(0.2);
    PressBack();  // the window ran out in between: the count started again
    // Without the new window the count would be 2 and the application would have been asked to
    // quit.
    EXPECT_EQ(BackButtonManager::GetClickCount(), 1);
    EXPECT_FALSE(world.world().quitRequested());
    EXPECT_TRUE(Showing("Press again to Quit !"));

    // A press in the frame the window runs out is acted on, then the count goes back to 0.
    int seen = -1;
    BackButtonManager::SetAction([&] { seen = BackButtonManager::GetClickCount(); });
    // Stops when the next frame would be the first one past the end of the window, so the press
    // below falls into exactly that frame. The cast to float matches the type of windowEnd, or
    // rounding could move the stop by a frame.
    while (static_cast<float>(world.world().clock().time + testing_support::TestWorld::kFrame) <= manager->windowEnd())
        world.Step();
    PressBack();
    // The press made after the first window ran out was number one and this is number two; the
    // action sees the count before it is cleared.
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(BackButtonManager::GetClickCount(), 0);
    EXPECT_GT(manager->windowEnd(), windowEnd + 5);
}

TEST_F(BackButtonAndToastTest, LoadLevelShowsItsMessageThenLoadsAtOnce) {
    world.world().AddScene("Menu", [](engine::World&) {});
    BackButtonManager::SetActionLoadLevel("Menu", "Press again for the menu");
    PressBack();
    EXPECT_TRUE(Showing("Press again for the menu"));
    PressBack();
    // The second press takes the message away along with asking for the scene, so it is not left
    // standing over the menu.
    EXPECT_FALSE(Toast::IsVisible());
    EXPECT_EQ(BackButtonManager::GetClickCount(), 0);
    // The load is asked for during the press and checked two frames later, when the new scene has
    // become the active one.
    world.Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu");
}

TEST_F(BackButtonAndToastTest, ToastsSitAtNinePlacesWithHalvesInWholePixels) {
    using P = Toast::Position;
    struct Case {
        P where;
        float x, y;
    };
    // A 100 x 40 box on a 1081 x 1921 screen: W/2 = 540 and H/2 = 960, not 540.5 and 960.5.
    for (const Case c :
         {Case{P::TopLeft, 0, 0}, Case{P::TopRight, 981, 0}, Case{P::TopCenter, 490, 0}, Case{P::BottomLeft, 0, 1881},
          Case{P::BottomRight, 981, 1881}, Case{P::BottomCenter, 490, 1881}, Case{P::Center, 490, 940},
          Case{P::CenterLeft, 0, 940}, Case{P::CenterRight, 981, 940}}) {
        const engine::Rect r = Toast::Place(c.where, 1081, 1921, 100, 40);
        EXPECT_EQ(r.x, c.x) << static_cast<int>(c.where);
        EXPECT_EQ(r.y, c.y) << static_cast<int>(c.where);
    }

    Toast::MakeText("a rather long line of toast text", Toast::Position::TopRight);
    world.Step();
    const engine::Rect box = TheToast().box();
    EXPECT_EQ(box.x + box.width, 1081.0f - kMargin);
    EXPECT_EQ(box.y, kMargin);
    const engine::Vector2 measured = engine::GUI::skin().box->CalcSize("a rather long line of toast text");
    EXPECT_EQ(box.height, measured.y + 5);
    EXPECT_EQ(engine::GUI::skin().box->fontSize, 18) << "the skin's shared box style was set up in place";
}

TEST_F(BackButtonAndToastTest, AnEarlierToastsHideStepHidesALaterToast) {
    Toast::MakeText("first");
    world.RunFor(2);
    // The hide step of the first toast is still waiting, due at three seconds. It fires one second
    // into this toast and hides it, although three seconds were asked for.
    Toast::MakeText("second", 3.0f);
    EXPECT_TRUE(Showing("second"));
    world.RunFor(1.05);
    EXPECT_FALSE(Toast::IsVisible());
    EXPECT_EQ(TheToast().currentText(), "");
}

TEST_F(BackButtonAndToastTest, AGivenStyleIsUsedAsItIs) {
    auto style = std::make_shared<engine::GUIStyle>();
    // Differs from the 18 the toast sets on its default style, so a change to the given style
    // would show.
    style->fontSize = 40;
    Toast::Style(style);
    Toast::MakeText("styled", Toast::Position::Center);
    world.Step();
    EXPECT_EQ(Toast::Style(), style);
    EXPECT_EQ(style->fontSize, 40);
    EXPECT_NE(engine::GUI::skin().box->fontSize, 18) << "the skin is left alone";
    EXPECT_EQ(TheToast().box().height, engine::GUI::skin().box->CalcSize("styled").y + 5)
        << "measured with the skin's box style";
}

// On a phone at 3x the toast keeps its look: the same box in points, three pixels each.
TEST_F(BackButtonAndToastTest, AToastIsSizedInPoints) {
    const std::string line = "Copied to the clipboard";
    Toast::MakeText(line);
    world.Step();
    const engine::Rect one = TheToast().box();
    engine::Screen::SetSize(1170, 2532);
    engine::Screen::SetPixelsPerPoint(3);
    world.Step();
    const engine::Rect three = TheToast().box();
    EXPECT_NEAR(three.height, 3 * one.height, 3);
    EXPECT_NEAR(three.width, 3 * one.width, 6);
    EXPECT_EQ(three.y + three.height, 2532 - 3 * kMargin);
    EXPECT_EQ(engine::GUI::skin().box->fontPixels(), 54) << "18 points";
}

// Too long for the screen: the type shrinks to 12 points, then the text takes more lines, and the
// box stays within the margins.
TEST_F(BackButtonAndToastTest, ALongToastWrapsRatherThanShrinkingPastReadable) {
    engine::Screen::SetSize(720, 1480);
    engine::Screen::SetPixelsPerPoint(2);
    const std::string line =
        "Scores won't be saved here: this browser keeps no storage for the page, so "
        "every game starts afresh";
    auto& ui = world.world().GetSystem<engine::UiSystem>();  // the GUI pass draws into its frame
    Toast::MakeText(line);
    world.Step();
    const engine::Rect box = TheToast().box();
    EXPECT_GE(box.x, 2 * kMargin);
    EXPECT_LE(box.x + box.width, 720 - 2 * kMargin);
    engine::GUIStyle readable = *engine::GUI::skin().box;
    readable.fontSize = 12;
    EXPECT_GT(box.height, 1.5f * readable.CalcSize("Scores").y) << "more than one line of 12 points";
    const auto& boxes = ui.guiBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, line);
}

}  // namespace
}  // namespace VeyraEngine
