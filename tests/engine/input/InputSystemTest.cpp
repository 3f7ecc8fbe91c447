// InputSystem: touches, mouse, keys and window events applied frame by frame, pointer events for UI.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "support/TestWorld.h"

namespace {

using engine::Input;
using engine::InputEvent;
using engine::KeyCode;
using engine::TouchPhase;

// Feeds made-up events to a world's input system and checks what game code would then read through
// the static Input and Screen calls. Events go in through Queue, for the next Step, or through
// Schedule, for a numbered frame. Step runs the frame that applies them, so the checks always come
// after it. Each test has its own world, but within a test the order matters, because held keys,
// fingers and the mouse position carry over from one frame to the next.
class InputSystemTest : public ::testing::Test {
protected:
    engine::InputSystem& input() { return tw.world().GetSystem<engine::InputSystem>(); }
    // Runs the script and notes finger 0's phase (or none) in each frame's Update.
    std::vector<std::string> PhasesOver(int frames) {
        // The names are looked up by the numeric value of TouchPhase, so their order has to match
        // the enum's. A phase added there needs an entry here, or the lookup reads past the end.
        static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            tw.Step();
            // Entry 0 is the first touch in the list, which is finger 0 only because the script
            // uses no other finger. The first Step is frame 1, so out[0] belongs to frame 1.
            out.push_back(Input::touchCount() ? names[static_cast<int>(Input::GetTouch(0).phase)] : "-");
        }
        return out;
    }
    testing_support::TestWorld tw;
};

TEST_F(InputSystemTest, ScriptedTouchGivesOnePhasePerFrame) {
    // Down and up in one frame (frame 6) still show Began first.
    const std::vector<std::pair<std::uint64_t, InputEvent>> script = {{1, InputEvent::TouchDown(0, {100, 200})},
                                                                      {3, InputEvent::TouchMove(0, {110, 190})},
                                                                      {4, InputEvent::TouchUp(0, {120, 190})},
                                                                      {6, InputEvent::TouchDown(0, {50, 50})},
                                                                      {6, InputEvent::TouchUp(0, {60, 50})},
                                                                      {8, InputEvent::TouchDown(0, {5, 5})},
                                                                      {9, InputEvent::TouchCancel(0)}};
    for (const auto& [frame, event] : script) input().Schedule(frame, event);

    // Frame 2 has no event and reads Stationary. The touch lifted in frame 4 is still listed there
    // as Ended and is gone in frame 5. Frame 6 gets both a down and an up, so the up is held back
    // and shows as Ended in frame 7.
    EXPECT_EQ(PhasesOver(11), (std::vector<std::string>{"Began", "Stationary", "Moved", "Ended", "-", "Began", "Ended",
                                                        "Began", "Canceled", "-", "-"}));
}

TEST_F(InputSystemTest, TouchDeltaAndFingerOrder) {
    input().Queue(InputEvent::TouchDown(3, {10, 10}));
    tw.Step();
    input().Queue(InputEvent::TouchDown(1, {50, 50}));
    // Finger 3 goes from (10, 10) to (14, 13), a delta of (4, 3). It stays at index 0 although
    // finger 1 has the lower id, since the list follows the order in which fingers came down.
    input().Queue(InputEvent::TouchMove(3, {14, 13}));
    tw.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vector2(4, 3));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(7).fingerId, -1);  // out of range: neutral
    // With no new move the delta must fall back to zero. A stale (4, 3) would keep a drag going
    // under a resting finger.
    tw.Step();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vector2(0, 0));
}

TEST_F(InputSystemTest, KeysAndButtonsAreDownOnlyOnTheirFrame) {
    input().Queue(InputEvent::KeyDown(KeyCode::Escape));
    input().Queue(InputEvent::MouseDown(0, {30, 40}));
    tw.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(30, 40, 0));
    // A frame without events clears the down flags, while the held state stays until an up event
    // arrives.
    tw.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    input().Queue(InputEvent::KeyUp(KeyCode::Escape));
    input().Queue(InputEvent::MouseUp(0, {30, 40}));
    tw.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The up flag also lasts a single frame.
    tw.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetMouseButton(3));  // no such button
}

TEST_F(InputSystemTest, PointerEventsForUiComeFromTouchesAndTheRealMouse) {
    std::vector<engine::PointerPhase> heard;
    // The same events are offered in two ways, pushed to listeners and kept in a list for the
    // frame, so both are counted below.
    input().pointer().Add([&](const engine::PointerEvent& e) { heard.push_back(e.phase); });
    input().Queue(InputEvent::TouchDown(0, {10, 20}));
    input().Queue(InputEvent::MouseDown(1, {70, 80}));
    tw.Step();
    const auto& events = Input::pointerEvents();
    ASSERT_EQ(events.size(), 2u);
    // A touch uses its finger id as pointer id, here 0. Mouse button 1 arrives as -2, a negative
    // id that cannot be mistaken for a finger counted from zero.
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_EQ(events[0].phase, engine::PointerPhase::Down);
    EXPECT_EQ(events[1].pointerId, -2);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // the finger holds the mouse's left button, with no event of its own
    // The list covers one frame only, so a reader that skips a frame misses its events.
    tw.Step();
    EXPECT_TRUE(Input::pointerEvents().empty());
}

TEST_F(InputSystemTest, TheMouseFollowsTheFingerThatStays) {
    // A row is one frame: the events queued for it, then the mouse position and the state of
    // button 0 after it. Rows build on the ones before, so they cannot be reordered or run alone.
    struct Frame {
        std::vector<InputEvent> events;
        engine::Vector2 mouse;
        bool held, down, up;
    };
    const std::vector<Frame> frames = {
        {{InputEvent::TouchDown(0, {10, 10})}, {10, 10}, true, true, false},
        {{InputEvent::TouchDown(1, {50, 50}), InputEvent::TouchMove(1, {60, 60})}, {10, 10}, true, false, false},
        {{InputEvent::TouchMove(0, {20, 20})}, {20, 20}, true, false, false},
        // The first finger lifts: the mouse jumps to the one still down, its button stays held.
        {{InputEvent::TouchUp(0, {25, 25})}, {60, 60}, true, false, false},
        {{InputEvent::TouchMove(1, {70, 80})}, {70, 80}, true, false, false},
        // A new finger does not take the mouse from the one that has it.
        {{InputEvent::TouchDown(2, {5, 5})}, {70, 80}, true, false, false},
        {{InputEvent::TouchCancel(1)}, {5, 5}, true, false, false},
        {{InputEvent::TouchUp(2, {6, 6})}, {6, 6}, false, false, true},
        {{InputEvent::TouchMove(2, {99, 99})}, {6, 6}, false, false, false},
    };
    // Finger 1 moves to (60, 60) in row 1 without moving the mouse, but its place is remembered
    // and used when finger 0 lifts in row 3. When the last finger lifts in row 7, the mouse first
    // goes to (6, 6) and is then released. The move in row 8 belongs to a finger no longer down
    // and changes nothing.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (const InputEvent& e : frames[i].events) input().Queue(e);
        tw.Step();
        // Names the row in failure messages, counted from 0, until the end of this pass of the
        // loop.
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(Input::mousePosition(), engine::Vector3(frames[i].mouse));
        EXPECT_EQ(Input::GetMouseButton(0), frames[i].held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), frames[i].down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), frames[i].up);
    }
}

TEST_F(InputSystemTest, WindowEventsPauseResumeQuitAndResize) {
    input().Queue(InputEvent::Of(engine::InputEventType::Pause));
    tw.Step();
    EXPECT_TRUE(tw.world().paused());
    // The world is paused at this point, so the step below also shows that a paused world still
    // takes input. Without that, nothing queued could resume it.
    input().Queue(InputEvent::Of(engine::InputEventType::Resume));
    input().Queue(InputEvent::Resize(1280, 720));
    tw.Step();
    EXPECT_FALSE(tw.world().paused());
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    // Screen is read through static calls that name no world, so the size is put back for the
    // tests that follow. The checks above are EXPECTs, which let the test go on to this line even
    // when they fail.
    engine::Screen::Reset();
    input().Queue(InputEvent::Of(engine::InputEventType::Quit));
    tw.Step();
    EXPECT_TRUE(tw.world().quitRequested());
}

}  // namespace
