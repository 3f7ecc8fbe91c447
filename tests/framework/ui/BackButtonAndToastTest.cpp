/*
 * Sends back-key presses through the input queue and checks the click count, the toast and the
 * quit or scene load that follow. A first press shows a message and a second one inside the window
 * carries out the action, so the tests place their presses by counting frames. The rest checks the
 * toast itself: where its box goes, how long it stays and which style it draws with. The screen
 * size is shared static state, so the fixture resets it before and after each test.
 */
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
#include "framework/ui/BackButtonManager.h"
#include "framework/ui/Toast.h"
#include "support/TestWorld.h"

namespace VeyraEngine {
namespace {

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
    // The text given here is not shown: the exit action has its own message, which is checked
    // below.
    BackButtonManager::SetActionExit("ignored");
    PressBack();
    EXPECT_EQ(BackButtonManager::GetClickCount(), 1);
    EXPECT_TRUE(Showing("Press again to Quit !"));
    world.Step();  // the toast made during that frame draws from the next one
    const engine::Rect box = TheToast().box();
    EXPECT_EQ(box.y + box.height, 1920.0f) << "bottom centre";
    EXPECT_FLOAT_EQ(box.x + box.width / 2, 540.0f);
    // The toast lasts three seconds from the press; this stops shortly before that, and the 0.2
    // below go past it.
    world.RunFor(2.9);
    EXPECT_TRUE(Toast::IsVisible());
    world.RunFor(0.2);
    EXPECT_FALSE(Toast::IsVisible()) << "three seconds";
    EXPECT_FALSE(world.world().quitRequested());
    // The count outlives the toast. The message is gone, but the window of five seconds is still
    // open, so this is the second press.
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
    for (const Case c : {Case{P::TopLeft, 0, 0}, Case{P::TopRight, 981, 0}, Case{P::TopCenter, 490, 0},
                         Case{P::BottomLeft, 0, 1881}, Case{P::BottomRight, 981, 1881},
                         Case{P::BottomCenter, 490, 1881}, Case{P::Center, 490, 940}, Case{P::CenterLeft, 0, 940},
                         Case{P::CenterRight, 981, 940}}) {
        // Traced: the centre is 540 - 50 = 490 and 960 - 20 = 940, the right edge 1081 - 100 = 981
        // and the bottom 1921 - 40 = 1881.
        const engine::Rect r = Toast::Place(c.where, 1081, 1921, 100, 40);
        EXPECT_EQ(r.x, c.x) << static_cast<int>(c.where);
        EXPECT_EQ(r.y, c.y) << static_cast<int>(c.where);
    }

    Toast::MakeText("a rather long line of toast text", Toast::Position::TopRight);
    world.Step();
    const engine::Rect box = TheToast().box();
    EXPECT_EQ(box.x + box.width, 1081.0f);
    const engine::Vector2 measured = engine::GUI::skin().box->CalcSize("a rather long line of toast text");
    // The height is that of the measured text plus 5, read from the same style the toast used.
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

}  // namespace
}  // namespace VeyraEngine
