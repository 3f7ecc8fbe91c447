// InputManager: presses, arrow keys, taps and swipes raised as touches and directions; blocking.
#include "framework/input/InputManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "support/TestWorld.h"

namespace VeyraEngine {
namespace {

using engine::InputEvent;
using engine::KeyCode;

// Records the five notifications in the order they are raised.
class InputManagerTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the world already exists when Instance() is
    // called. Listeners go in first, so anything raised during the manager's first frame would
    // also be recorded.
    InputManagerTest() {
        engine::Screen::Reset();
        engine::Screen::SetSize(1080, 1920);
        // The order matters: the destructor pairs these tokens with its events array by index, and
        // the blocking test relies on tokens[4] belonging to OnTouchDown.
        tokens = {InputManager::OnTouchScreen.Add([this] { heard.push_back("screen"); }),
                  InputManager::OnTouchLeft.Add([this] { heard.push_back("left"); }),
                  InputManager::OnTouchRight.Add([this] { heard.push_back("right"); }),
                  InputManager::OnTouchUp.Add([this] { heard.push_back("up"); }),
                  InputManager::OnTouchDown.Add([this] { heard.push_back("down"); })};
        manager = InputManager::Instance();
        world.Step();  // Start
    }
    // The events are static and outlive the fixture, while each listener captures this. Leaving
    // one registered would let a later test push into a destroyed vector.
    ~InputManagerTest() override {
        engine::Event<>* events[] = {&InputManager::OnTouchScreen, &InputManager::OnTouchLeft,
                                     &InputManager::OnTouchRight, &InputManager::OnTouchUp, &InputManager::OnTouchDown};
        for (std::size_t i = 0; i < tokens.size(); ++i) events[i]->Remove(tokens[i]);
        // Undoes the size set here and the landscape orientation one test sets, so neither reaches
        // the next test.
        engine::Screen::Reset();
    }

    // Applies the events at the start of the next frame and runs it; returns what was raised.
    std::vector<std::string> Frame(const std::vector<InputEvent>& events) {
        // Only notifications of this one frame are returned; whatever an earlier frame raised is
        // dropped here.
        heard.clear();
        for (const InputEvent& e : events) world.world().GetSystem<engine::InputSystem>().Queue(e);
        world.Step();
        return heard;
    }
    using Heard = std::vector<std::string>;

    // Declared first, hence destroyed last: heard is already gone when the world is torn down, so
    // the listeners must be removed in the destructor body.
    testing_support::TestWorld world;
    InputManager* manager = nullptr;
    std::vector<std::string> heard;
    std::vector<engine::Event<>::Token> tokens;
};

TEST_F(InputManagerTest, PressesAndArrowKeysRaiseTouchesAndOneDirection) {
    // With the fixture's 1080 by 1920 screen, 384 is a fifth of the height. The swipe cases are
    // built around this number.
    EXPECT_EQ(manager->dragDistance(), 384.0f);
    EXPECT_EQ(Frame({InputEvent::MouseDown(0, {10, 10})}), (Heard{"screen"}));
    // Letting go of the button adds nothing: the one touch and the direction both come from the
    // arrow key.
    EXPECT_EQ(Frame({InputEvent::MouseUp(0, {10, 10}), InputEvent::KeyDown(KeyCode::UpArrow)}),
              (Heard{"screen", "up"}));
    // Left and right together: only the first in the checking order.
    EXPECT_EQ(Frame({InputEvent::KeyUp(KeyCode::UpArrow), InputEvent::KeyDown(KeyCode::RightArrow),
                     InputEvent::KeyDown(KeyCode::LeftArrow)}),
              (Heard{"screen", "left"}));
    // A press and an arrow in the same frame: two touches, then the direction.
    EXPECT_EQ(Frame({InputEvent::KeyUp(KeyCode::RightArrow), InputEvent::KeyUp(KeyCode::LeftArrow),
                     InputEvent::MouseDown(0, {10, 10}), InputEvent::KeyDown(KeyCode::DownArrow)}),
              (Heard{"screen", "screen", "down"}));
}

TEST_F(InputManagerTest, BlockingSilencesEverythingAndADirectionWithoutListenersStillTouches) {
    manager->BLOCK_INPUT = true;
    // One frame carries a mouse press, an arrow key and a finger, so every source used in these
    // tests is blocked at once.
    EXPECT_TRUE(Frame({InputEvent::MouseDown(0, {10, 10}), InputEvent::KeyDown(KeyCode::LeftArrow),
                       InputEvent::TouchDown(0, {10, 10})})
                    .empty());
    manager->BLOCK_INPUT = false;
    InputManager::OnTouchDown.Remove(tokens[4]);
    // The releases undo what was pressed while blocked and raise nothing. The down arrow still
    // raises its touch, though the only recorder of its direction is gone.
    EXPECT_EQ(Frame({InputEvent::MouseUp(0, {10, 10}), InputEvent::KeyUp(KeyCode::LeftArrow),
                     InputEvent::TouchUp(0, {10, 10}), InputEvent::KeyDown(KeyCode::DownArrow)}),
              (Heard{"screen"}));
}

// A finger's tap: the input system makes the mouse press from the touch.
std::vector<InputEvent> Tap(int finger, engine::Vector2 at) { return {InputEvent::TouchDown(finger, at)}; }
std::vector<InputEvent> Lift(int finger, engine::Vector2 at) { return {InputEvent::TouchUp(finger, at)}; }

TEST_F(InputManagerTest, ATapIsOneTouchAndADirectionOnlyWithTheTapDetectorAskedFor) {
    // Has to come before SetMobileInputType, since it checks the state in which no detector has
    // been chosen.
    EXPECT_EQ(Frame(Tap(0, {100, 500})), (Heard{"screen"})) << "no detector runs unasked";
    Frame(Lift(0, {100, 500}));
    InputManager::SetMobileInputType(InputManager::MobileInput::TAP);
    EXPECT_EQ(Frame(Tap(1, {100, 500})), (Heard{"screen", "down"})) << "one touch for the tap and its press";
    EXPECT_TRUE(Frame({}).empty()) << "only the frame the touch began";
    EXPECT_EQ(Frame(Lift(1, {100, 500})), Heard{});
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    // In landscape the tap gives a sideways direction instead of up or down. An x of 540 is
    // exactly half of the 1080 width and comes out as right.
    EXPECT_EQ(Frame({InputEvent::TouchDown(2, {540, 500})}), (Heard{"screen", "right"})) << "a touch without a press";
}

TEST_F(InputManagerTest, SwipesBeyondTheDragDistanceRaiseTheirDirection) {
    InputManager::SetMobileInputType(InputManager::MobileInput::SWIP);
    struct Case {
        engine::Vector2 to;
        Heard expected;
    };
    const engine::Vector2 from{500, 500};
    // Moves are measured from (500, 500). For (900, 600) that is 400 across and 100 up, so the
    // larger, horizontal part wins and exceeds 384. Reaching 884 is a move of exactly 384, which
    // is not enough.
    const Case cases[] = {
        {{900, 600}, {"screen", "right"}},
        {{100, 600}, {"screen", "left"}},
        {{600, 900}, {"screen", "up"}},
        {{600, 100}, {"screen", "down"}},
        {{884, 500}, {}},                // exactly the threshold: no swipe
        {{900, 900}, {"screen", "up"}},  // equal distances count as vertical
    };
    int finger = 0;
    // Each case uses a new finger number, so no case continues the touch of the one before.
    for (const Case& c : cases) {
        Frame({InputEvent::TouchDown(finger, from)});
        Frame({InputEvent::TouchMove(finger, c.to)});
        // The results of the two earlier frames are ignored: a swipe is judged when the finger
        // lifts, and its touch and direction are raised together in that frame.
        EXPECT_EQ(Frame({InputEvent::TouchUp(finger, c.to)}), c.expected) << c.to.x << "," << c.to.y;
        ++finger;
    }
}

}  // namespace
}  // namespace VeyraEngine
