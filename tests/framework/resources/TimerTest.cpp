// Timer: countdowns shown in whole seconds, percentages, pause, restarts, stops, timers in scenes.
#include "framework/resources/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

namespace VeyraEngine {
namespace {

// Drives a Timer through whole frames and reads its effect from the image it fills, the text it
// writes and the end action it raises. The fixture puts image and text on one object, Make builds
// a timer on them, and the end action adds the current frame number to a shared list. Tests
// therefore count ends by the size of that list and compare against its earlier size when a test
// runs more than one timer. The last test builds its timers from scene JSON instead and looks only
// at their bars.
class TimerTest : public ::testing::Test {
protected:
    TimerTest() {
        engine::GameObject* go = world.Create("Bar");
        bar = go->AddComponent<engine::Image>();
        label = go->AddComponent<engine::Text>();
        world.Step();  // a frame has gone by: the first step of a run sees a real delta time
    }

    // The end action captures the fixture, so timers made here must not outlive it. With reverse
    // the bar runs from full to empty, otherwise from empty to full.
    Timer* Make(float seconds, bool reverse) {
        return Timer::NewTimer(
            bar, seconds, label, [this] { ends.push_back(engine::Time::frameCount()); }, reverse);
    }
    // Steps until onEnd has been raised `count` times (at most `limit` frames).
    void RunToEnd(std::size_t count = 1, int limit = 2000) {
        // The limit keeps a timer that never ends from hanging the test; the caller has to check
        // the count afterwards.
        for (int i = 0; i < limit && ends.size() < count; ++i) world.Step();
    }

    testing_support::TestWorld world;
    engine::Image* bar = nullptr;
    engine::Text* label = nullptr;
    std::vector<std::uint64_t> ends;
};

TEST_F(TimerTest, CountingDownShowsWholeSecondsAndEndsTheFrameAfterTheBarEmpties) {
    Timer* timer = Make(10, true);
    // The reset alone shows the starting state, a full bar and "10", before any run has begun.
    timer->ResetTimer();
    EXPECT_EQ(label->text(), "10");
    EXPECT_EQ(bar->fillAmount(), 1.0f);
    timer->StartTimer();
    EXPECT_EQ(label->text(), "9") << "the first step runs at once";
    // Labels are rounded down. After the first step and 0.95 seconds about 9.03 are left, shown as
    // 9; a further 8.1 leaves about 0.93, shown as 0 while the timer is still running.
    world.RunFor(0.95);
    EXPECT_EQ(label->text(), "9");
    world.RunFor(8.1);
    EXPECT_EQ(label->text(), "0");
    EXPECT_TRUE(ends.empty());
    std::uint64_t emptied = 0;
    while (ends.empty()) {
        world.Step();
        // Only the first frame with an empty bar is kept, so the check below can ask for the end
        // exactly one frame later.
        if (!emptied && bar->fillAmount() == 0) emptied = engine::Time::frameCount();
    }
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], emptied + 1);
    EXPECT_EQ(timer->RemainingTime(), 0.0f);
}

TEST_F(TimerTest, PercentageRisesPastAHundredOnItsLastStepEvenWhenTheBarEmpties) {
    for (const bool reverse : {false, true}) {
        // With frames of 1/60 second the first step reaches 0.0167 / 0.31, about 5.4%, shown as
        // "5%". The 19th reaches 0.3167 / 0.31, about 102.2%, shown as "102%". The label is not
        // held at 100, but the bar stops at its end.
        Timer* timer = Make(0.31f, reverse);
        timer->Type(TimerType::ProgressBar);
        std::vector<std::string> labels;
        timer->StartTimer();
        // The list of ends carries over from the first pass of the loop, so the wait is for one
        // more entry and not for a first one.
        const std::size_t before = ends.size();
        while (ends.size() == before) {
            // The label is read before the step, so the last one collected is what stood there
            // just before the end action ran.
            labels.push_back(label->text());
            world.Step();
        }
        ASSERT_GE(labels.size(), 3u);
        EXPECT_EQ(labels.front(), "5%");
        EXPECT_EQ(labels.back(), "102%") << "reverse " << reverse;
        EXPECT_EQ(bar->fillAmount(), reverse ? 0.0f : 1.0f);
    }
}

TEST_F(TimerTest, PauseHoldsTheProgressAndTimeStandingStillDoesToo) {
    Timer* timer = Make(2, false);
    timer->PauseTimer();  // before a run: no effect
    timer->StartTimer();
    world.RunFor(1);
    timer->PauseTimer();
    const float held = bar->fillAmount();
    world.RunFor(2);
    EXPECT_EQ(bar->fillAmount(), held);
    timer->ResumeTimer();
    engine::Time::timeScale(0);
    // Thirty frames go by with no scaled time in them, so the bar must not move although the timer
    // has been resumed.
    world.Step(30);
    EXPECT_EQ(bar->fillAmount(), held);
    engine::Time::timeScale(1);
    RunToEnd();
    ASSERT_EQ(ends.size(), 1u);
    // Two seconds of running and two of pause make 4. The thirty frames at scale 0 add nothing, as
    // this clock is scaled too.
    EXPECT_NEAR(engine::Time::time(), 4 + 1.0 / 60 * 2, 2.5 / 60) << "two seconds later than without the pause";
}

TEST_F(TimerTest, TwoStartsRunTwiceAndAStopEndsWithoutTheEndAction) {
    Timer* timer = Make(0.5f, false);
    timer->StartTimer();
    // A second start does not replace the first run: both go on to raise the end action, which
    // makes two entries.
    timer->StartTimer();
    RunToEnd(2);
    EXPECT_EQ(ends.size(), 2u);

    timer->StartTimer();
    world.RunFor(0.25);
    timer->StopTimer();
    // Stopping leaves the bar where it was, neither reset nor completed, and it stays there.
    const float held = bar->fillAmount();
    world.RunFor(1);
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_EQ(bar->fillAmount(), held);
}

TEST_F(TimerTest, RunsOfNoLengthEndAtOnceAndTimersWithoutABarDoNotStart) {
    // With a length of zero there is no fraction to work out, yet the bar still finishes full and
    // the end action is raised once.
    Timer* timer = Make(0, false);
    timer->StartTimer();
    world.Step();
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(bar->fillAmount(), 1.0f);

    Timer* barless = Timer::NewTimer(
        nullptr, 1, label, [this] { ends.push_back(0); }, false);
    barless->StartTimer();
    // Two seconds is twice this timer's length, so the unchanged count shows that it never ran.
    world.RunFor(2);
    EXPECT_EQ(ends.size(), 1u);
}

// Timers set up in a scene: they start themselves and, with autoRestart, run again at each end.
TEST_F(TimerTest, ScenesStartTimersThatRestartAndChangeColour) {
    const std::string scene = R"({"objects": [
        {"name": "Looping", "id": "a", "components": [
            {"type": "engine.Image", "id": "barA"},
            {"type": "VeyraEngine.Timer", "fields": {"progressBar": {"ref": "barA"}, "maxValue": 1,
             "startOnAwake": true, "autoRestart": true, "startsColor": [0, 1, 0, 1], "endsColor": [1, 0, 0, 1]}}]},
        {"name": "Once", "id": "b", "components": [
            {"type": "engine.Image", "id": "barB"},
            {"type": "VeyraEngine.Timer", "fields": {"progressBar": {"ref": "barB"}, "maxValue": 1,
             "autoRestart": true}}]}]})";
    ASSERT_TRUE(world.LoadSceneJson("Timers", scene));
    auto* looping = engine::GameObject::Find("Looping")->GetComponent<engine::Image>();
    auto* once = engine::GameObject::Find("Once")->GetComponent<engine::Image>();
    // The scene gives the image no type; the timer's setup makes it a filled one, so that the fill
    // amount has something to act on.
    EXPECT_EQ(looping->type(), engine::ImageType::Filled);
    EXPECT_EQ(looping->color(), (engine::Color{0, 1, 0, 1}));
    world.RunFor(0.8);
    EXPECT_EQ(looping->color(), (engine::Color{1, 0, 0, 1})) << "from three quarters on";
    // 0.8 + 0.3 = 1.1 seconds is about a tenth into the second run, hence the starting colour and
    // a fill below a quarter. One more second lands at about the same point of the third run.
    world.RunFor(0.3);
    EXPECT_EQ(looping->color(), (engine::Color{0, 1, 0, 1})) << "a new run";
    EXPECT_LT(looping->fillAmount(), 0.25f);
    world.RunFor(1);
    EXPECT_LT(looping->fillAmount(), 0.25f) << "and another";
    EXPECT_EQ(once->fillAmount(), 0.0f) << "autoRestart alone starts nothing";
}

}  // namespace
}  // namespace VeyraEngine
