// Steering the head: mouse targets clamped to the playfield, fingers and their hand-over.
#include <gtest/gtest.h>

#include <cmath>

#include "GameScene.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

namespace {

using game_test::GameScene;
using game_test::GameSceneOptions;

// Drives a whole game scene with queued mouse and touch events and checks where the head goes. An
// event is queued, one step lets the scene take it in, and ExpectOneSteeringStep then compares the
// stored target and the head's move with values from World. World turns screen pixels into world
// units through the main camera: with 540 x 960 pixels over 9 x 16 units, 60 pixels make one unit
// and the centre is (0, 0). Expected targets lie 0.3 above the pointer, whose world point is first
// clamped to the playfield. World needs a live scene, since it asks the current main camera.
engine::Vector3 World(engine::Vector2 screen) {
    return engine::Camera::main()->ScreenToWorldPoint({screen.x, screen.y, 0});
}

void ExpectNear(engine::Vector3 a, engine::Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_EQ(a.z, 0.0f) << what;
}

// One frame of steering from where the head is: 12 % of the way to `target`.
void ExpectOneSteeringStep(GameScene& s, engine::Vector3 target, const char* what) {
    // The start has to be read before the step, because the step itself moves the head. From x = 0
    // towards 4.5 the head must land on 0.54, and the next call then starts from there.
    const engine::Vector3 from = s.head().transform().position();
    s.Step();
    ExpectNear(s.gm().mousePosition, target, what);
    ExpectNear(s.head().transform().position(), from + (target - from) * 0.12f, what);
}

// The clamp comes before the lift, so the highest target is 8 + 0.3 = 8.3 and the lowest is -8 +
// 0.3 = -7.7. Lifting first and clamping afterwards would give 8 at the top edge.
TEST(Steering, MouseTargetIsClampedToThePlayfieldThenLifted) {
    GameScene s;
    s.ClickStart();
    // The table's targets are half of these sizes, 4.5 across and 8 up, so another playfield size
    // would make them meaningless; hence the assertion stops the test.
    ASSERT_NEAR(s.gm().width, 9.0f, 1e-4);
    ASSERT_NEAR(s.gm().height, 16.0f, 1e-4);
    auto& input = s.tw.world().GetSystem<engine::InputSystem>();
    struct Case {
        engine::Vector2 screen;
        engine::Vector3 target;  // NaN coordinates: the unclamped world point
        const char* what;
    };
    // NaN is not equal even to itself, so the loop has to find this marker with std::isnan.
    const float free = std::nanf("");
    const Case cases[] = {
        {{400, 300}, {free, free}, "inside the playfield"},
        {{270, 960}, {0, 8.3f}, "the top edge: 0.3 above the playfield"},
        {{270, 5000}, {0, 8.3f}, "above the screen: clamped, then lifted"},
        {{-300, -100}, {-4.5f, -7.7f}, "past the bottom left"},
        {{900, 480}, {4.5f, 0.3f}, "past the right edge"},
    };
    for (const Case& c : cases) {
        input.Queue(engine::InputEvent::MouseMove(c.screen));
        s.Step();  // the target moves on this frame
        const engine::Vector3 world = World(c.screen);
        // Only the free y gets 0.3 added here, as the fixed y values in the table already contain
        // it. For (400, 300) the world point is about (2.17, -3), which gives the target (2.17,
        // -2.7).
        const engine::Vector3 target{std::isnan(c.target.x) ? world.x : c.target.x,
                                     std::isnan(c.target.y) ? world.y + 0.3f : c.target.y, 0};
        // Three steps in a row show that a pointer at rest keeps its target while the head closes
        // in by 12 % of what is left each time.
        for (int i = 0; i < 3; ++i) ExpectOneSteeringStep(s, target, c.what);
    }
}

TEST(Steering, StillFingerIsApproachedButNeverReached) {
    GameScene s;
    s.ClickStart();
    auto& input = s.tw.world().GetSystem<engine::InputSystem>();
    input.Queue(engine::InputEvent::MouseMove({270, 700}));
    // A step leaves 88 % of the distance, so after 60 steps about 0.0005 of it remains. The head
    // comes within the 1e-3 tolerance without any step that lands on the target.
    s.RunFor(2.0);
    const engine::Vector3 target = World({270, 700}) + engine::Vector3{0, 0.3f, 0};
    const engine::Vector3 at = s.head().transform().position();
    EXPECT_NEAR(at.x, target.x, 1e-3);
    EXPECT_NEAR(at.y, target.y, 1e-3) << "the head sits 0.3 above the finger";
}

// Rotation aims at the mouse point itself, without the clamp and the 0.3 lift that the position
// target gets. The expected angle therefore uses World directly.
TEST(Steering, HeadingFollowsTheRawMouse) {
    GameScene s;
    s.ClickStart();
    auto& input = s.tw.world().GetSystem<engine::InputSystem>();
    input.Queue(engine::InputEvent::MouseMove({540, 960}));  // the top right corner
    s.Step();
    const engine::Vector3 head = s.head().transform().position();
    const engine::Vector3 mouse = World({540, 960});
    // atan2 gives radians between -pi and pi; the factor is 180 / pi. Negative angles are moved
    // into the range from 0 to 360, so -90 would be expected as 270.
    float expected = std::atan2(mouse.y - head.y, mouse.x - head.x) * 57.2957763671875f;
    if (expected < 0) expected += 360;
    EXPECT_NEAR(s.gm().rg->rotation(), expected, 1e-2);
}

TEST(Steering, TouchesOnAPhoneAndACancelledTouchKeepsTheTarget) {
    GameSceneOptions phone;
    phone.platform = engine::RuntimePlatform::Android;
    GameScene s(phone);
    s.ClickStart();
    auto& input = s.tw.world().GetSystem<engine::InputSystem>();
    // No touch yet: the target comes from (0, 0), the bottom left corner.
    ExpectOneSteeringStep(s, {-4.5f, -7.7f, 0}, "no touch yet");

    // The mouse event gets a step of its own, so it has been taken in before the check that the
    // target stayed in the corner.
    input.Queue(engine::InputEvent::MouseMove({500, 900}));
    s.Step();
    ExpectOneSteeringStep(s, {-4.5f, -7.7f, 0}, "the mouse does not steer on a phone");

    // The finger lands at about (-2.83, -4.67) in the world, so the target is (-2.83, -4.37). The
    // step after each queued event absorbs the frame on which the target changes, and the check
    // covers the frame after it.
    input.Queue(engine::InputEvent::TouchDown(0, {100, 200}));
    s.Step();
    const engine::Vector3 down = World({100, 200}) + engine::Vector3{0, 0.3f, 0};
    ExpectOneSteeringStep(s, down, "a held finger");

    input.Queue(engine::InputEvent::TouchMove(0, {300, 600}));
    s.Step();
    const engine::Vector3 moved = World({300, 600}) + engine::Vector3{0, 0.3f, 0};
    ExpectOneSteeringStep(s, moved, "a moving finger");

    input.Queue(engine::InputEvent::TouchCancel(0));
    s.Step();
    // Two checks follow the cancel because the touch may still be listed as cancelled on one frame
    // and be gone on the next. Neither state may pull the target back to the corner used before
    // the first touch.
    ExpectOneSteeringStep(s, moved, "a cancelled touch keeps the target");
    ExpectOneSteeringStep(s, moved, "no touch at all keeps it too");

    input.Queue(engine::InputEvent::TouchDown(1, {400, 100}));
    s.Step();
    // The finger lifts at another place than it came down, so the check can tell the two apart:
    // the target has to come from (420, 120), which is (2.5, -6) in the world and -5.7 after the
    // lift.
    input.Queue(engine::InputEvent::TouchUp(1, {420, 120}));
    s.Step();
    ExpectOneSteeringStep(s, World({420, 120}) + engine::Vector3{0, 0.3f, 0}, "an ended touch still counts");
}

TEST(Steering, WhenTheSteeringFingerLiftsTheFingerThatStaysSteers) {
    // A browser page steers by the mouse the fingers drive, a phone by its first touch: both hand over.
    for (const auto platform : {engine::RuntimePlatform::WebGLPlayer, engine::RuntimePlatform::Android}) {
        SCOPED_TRACE(static_cast<int>(platform));
        GameSceneOptions options;
        options.platform = platform;
        // A new scene for each platform starts without held fingers and without the target left by
        // the previous round.
        GameScene s(options);
        s.ClickStart();
        auto& input = s.tw.world().GetSystem<engine::InputSystem>();
        input.Queue(engine::InputEvent::TouchDown(0, {100, 200}));
        s.Step();
        // The second finger comes down far from the first, so a target that jumped to the newest
        // touch would fail the check below.
        input.Queue(engine::InputEvent::TouchDown(1, {400, 700}));
        s.Step();
        ExpectOneSteeringStep(s, World({100, 200}) + engine::Vector3{0, 0.3f, 0}, "the first finger steers");

        input.Queue(engine::InputEvent::TouchUp(0, {100, 200}));
        s.Step();
        // A touch that ends can still count on its own frame, so one more step passes before the
        // remaining finger is expected to steer.
        s.Step();
        ExpectOneSteeringStep(s, World({400, 700}) + engine::Vector3{0, 0.3f, 0}, "the finger that stays takes over");
        // Moving the remaining finger shows that it is followed from now on, and that its position
        // was not just taken over once at the hand-over.
        input.Queue(engine::InputEvent::TouchMove(1, {200, 300}));
        s.Step();
        ExpectOneSteeringStep(s, World({200, 300}) + engine::Vector3{0, 0.3f, 0}, "and moves the head on");
    }
}

}  // namespace
