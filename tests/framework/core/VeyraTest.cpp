// The facade: start-up, timed actions, scene loads, pause, slow motion and the logging switch.
#include "framework/core/Veyra.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "support/TestWorld.h"

namespace VeyraEngine {
namespace {

// Gives every test its own world in which the facade's static calls run. Tests start timed
// actions, advance the world by frames, game seconds or real seconds, and look at counters
// captured by the callbacks. Setting the time scale to 0 separates the two clocks: game timers
// stand still while real-time ones go on. Time checks sit just before and just after the expected
// end, so they do not depend on the exact frame.
class Facade : public ::testing::Test {
protected:
    testing_support::TestWorld world;
};

TEST_F(Facade, CreatedOnFirstUseWithTheBannerAndKeptAcrossLoads) {
    Veyra* veyra = Veyra::Instance();
    ASSERT_NE(veyra, nullptr);
    EXPECT_EQ(veyra->gameObject().name(), "<---[Veyra Engine] version 1.2.0---> (Singleton)");
    world.world().AddScene("Next", [](engine::World&) {});
    ASSERT_TRUE(world.world().LoadSceneNow("Next"));
    EXPECT_EQ(Veyra::Instance(), veyra);
    EXPECT_FALSE(Veyra::IsPaused());
}

TEST_F(Facade, ForRunsEveryFrameFromWithinTheCall) {
    // A duration of 0 skips the action altogether and calls the callback before the call returns.
    int zeroActions = 0, zeroCallbacks = 0;
    Veyra::For(
        0, [&] { ++zeroActions; }, [&] { ++zeroCallbacks; });
    EXPECT_EQ(zeroActions, 0);
    EXPECT_EQ(zeroCallbacks, 1);

    int actions = 0, callbacks = 0;
    Veyra::For(
        1, [&] { ++actions; }, [&] { ++callbacks; });
    // The first action has already run inside the call, before any frame.
    EXPECT_EQ(actions, 1);
    world.RunFor(0.95);
    EXPECT_EQ(callbacks, 0);
    world.RunFor(0.1);
    EXPECT_EQ(callbacks, 1);
    // One second at 60 frames a second; one more or less is allowed for rounding at the end.
    EXPECT_NEAR(actions, 60, 1);
}

TEST_F(Facade, ForRealTimeKeepsGoingAtTimeScaleZero) {
    engine::Time::timeScale(0);
    int actions = 0;
    bool done = false, gameTimeDone = false;
    Veyra::ForRealTime(
        0.5f, [&] { ++actions; }, [&] { done = true; });
    // The action may be null when just the callback is wanted.
    Veyra::For(0.5f, nullptr, [&] { gameTimeDone = true; });
    world.RunForRealTime(0.6);
    EXPECT_TRUE(done);
    EXPECT_FALSE(gameTimeDone);
    EXPECT_NEAR(actions, 30, 1);
}

TEST_F(Facade, AfterWaitsForGameTimeAndAfterRealTimeForRealTime) {
    bool zero = false;
    Veyra::After(0, [&] { zero = true; });
    EXPECT_FALSE(zero) << "even a delay of 0 waits for a later frame";
    world.Step();
    EXPECT_TRUE(zero);

    engine::Time::timeScale(0);
    bool game = false, real = false;
    Veyra::After(2, [&] { game = true; });
    Veyra::AfterRealTime(2, [&] { real = true; });
    world.RunForRealTime(1.9);
    EXPECT_FALSE(real);
    world.RunForRealTime(0.2);
    EXPECT_TRUE(real);
    // Seven real seconds have passed by the end of this, yet the two-second game timer has not
    // moved.
    world.RunForRealTime(5);
    EXPECT_FALSE(game);
}

TEST_F(Facade, WhileChecksFirstWithinTheCallThenEveryFixedStep) {
    int actions = 0;
    bool ended = false;
    Veyra::While([] { return false; }, [&] { ++actions; }, [&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_EQ(actions, 0);

    int left = 5;
    ended = false;
    Veyra::While([&] { return left > 0; }, [&] { --left; }, [&] { ended = true; });
    // The first check and action happen inside the call, taking 5 to 4. Four fixed steps bring it
    // to 0, and the next check ends the loop, well within the ten steps run below.
    EXPECT_EQ(left, 4);
    world.RunFor(0.2);  // ten fixed steps
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(ended);
}

TEST_F(Facade, WhenFiresOnceTheConditionHolds) {
    bool open = false;
    int fired = 0;
    Veyra::When([&] { return open; }, [&] { ++fired; });
    world.Step(3);
    EXPECT_EQ(fired, 0);
    open = true;
    // Three more frames with the condition still true show that the action fires once and not
    // every frame.
    world.Step(3);
    EXPECT_EQ(fired, 1);
}

TEST_F(Facade, WaitForEndsAfterRealSecondsOrAtOnce) {
    Veyra* veyra = Veyra::Instance();
    int stage = 0;
    // The coroutine reaches its captures through this lambda object, so the lambda must stay alive
    // until the routine has finished.
    auto routine = [&]() -> engine::FrameTask {
        co_await Veyra::WaitFor(0);
        stage = 1;
        co_await Veyra::WaitFor(0.5f);
        stage = 2;
    };
    engine::Time::timeScale(0);
    Veyra::DOFrameTask(routine());
    // A wait of 0 does not hold the routine: it has run on to the half-second wait before the call
    // returns.
    EXPECT_EQ(stage, 1);
    world.RunForRealTime(0.45);
    EXPECT_EQ(stage, 1);
    world.RunForRealTime(0.1);
    EXPECT_EQ(stage, 2);
    EXPECT_NE(veyra, nullptr);
}

TEST_F(Facade, LoadingALevelCancelsPendingActionsAndRaisesTheNotification) {
    world.world().AddScene("Menu", [](engine::World&) {});
    bool fired = false;
    int changes = 0;
    Veyra::After(1, [&] { fired = true; });
    const auto token = Veyra::onSceneChanged.Add([&] { ++changes; });
    engine::Time::timeScale(0.5f);
    Veyra::LoadLevelAfterDelay("Menu", 0);
    // The time scale is back to 1 as soon as the call returns, before the new scene is active.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    world.Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(changes, 1);
    // Runs well past the one second of the pending action, which would have fired by now had the
    // load not cancelled it.
    world.RunFor(2);
    EXPECT_FALSE(fired);
    // The event is static and outlives the test, while the listener refers to a local counter, so
    // it has to be removed here.
    Veyra::onSceneChanged.Remove(token);
}

TEST_F(Facade, SlowMotionScalesTimeForAboutItsDurationInRealTime) {
    bool done = false;
    // A factor of 4 gives a scale of 1/4 = 0.25, and the fixed step goes from 0.02 to 0.02 * 0.25
    // = 0.005.
    Veyra::SlowMotion(2, 4, [&] { done = true; });
    EXPECT_EQ(engine::Time::timeScale(), 0.25f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.005f) << "physics steps shrink with the time";
    world.RunForRealTime(1.9);
    EXPECT_FALSE(done);
    world.RunForRealTime(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);

    // A factor of 0 leaves the time scale alone. The callback would set the flag to false, so a
    // flag still true shows that it has not run.
    Veyra::SlowMotion(2, 0, [&] { done = false; });
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(done);
}

TEST_F(Facade, IsOnPauseFollowsTheTimeScale) {
    EXPECT_FALSE(Veyra::IsOnPause());
    engine::Time::timeScale(0);
    EXPECT_TRUE(Veyra::IsOnPause());
    engine::Time::timeScale(1);
    EXPECT_FALSE(Veyra::IsOnPause());
}

TEST_F(Facade, OneButtonTogglesPause) {
    auto* button = world.Create("pause")->AddComponent<engine::Button>();
    int in = 0, out = 0;
    Veyra::AddPauseListener(
        *button, [&] { ++in; }, [&] { ++out; });
    button->Press();
    EXPECT_TRUE(Veyra::IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The same button now resumes: each press runs one of the two callbacks, and the time scale
    // leaves 0 again.
    button->Press();
    EXPECT_FALSE(Veyra::IsPaused());
    EXPECT_FALSE(Veyra::IsOnPause());
    EXPECT_EQ(in, 1);
    EXPECT_EQ(out, 1);
}

TEST_F(Facade, PauseAndResumeButtonsHideAndShowThePauseButton) {
    auto* pause = world.Create("pause")->AddComponent<engine::Button>();
    auto* resume = world.Create("resume")->AddComponent<engine::Button>();
    int in = 0, out = 0;
    Veyra::AddPauseListener(
        *pause, *resume, [&] { ++in; }, [&] { ++out; });
    pause->Press();
    EXPECT_TRUE(Veyra::IsOnPause());
    EXPECT_FALSE(pause->gameObject().activeSelf());
    resume->Press();
    EXPECT_TRUE(pause->gameObject().activeSelf());
    EXPECT_FALSE(Veyra::IsPaused());
    EXPECT_FALSE(Veyra::IsOnPause());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(in, 1);
    EXPECT_EQ(out, 1);
}

TEST_F(Facade, LoggingIsOffOnADeviceEvenWhenSwitchedOn) {
    Veyra::EnableLog(true);
    // The fallback of -1 tells a missing key from a stored 0. The switch is saved, yet the getter
    // still answers false.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ENABLE_LOG", -1), 1);
    EXPECT_FALSE(Veyra::EnableLog());
    Veyra::EnableLog(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ENABLE_LOG", -1), 0);
    world.log().Clear();
    Veyra::HexToColor("zz");
    EXPECT_TRUE(world.log().entries().empty());
}

TEST_F(Facade, TestPerformanceCountsWholeMilliseconds) {
    int calls = 0;
    const float ms = Veyra::TestPerformance(3, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    // Going through int drops any fraction, so the values match only if the result was whole.
    EXPECT_EQ(ms, static_cast<float>(static_cast<int>(ms)));
}

}  // namespace
}  // namespace VeyraEngine
