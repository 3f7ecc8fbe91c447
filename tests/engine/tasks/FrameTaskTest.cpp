// Frame tasks: every wait kind at time scale 1 and 0, stops, owners' ends, Invoke, start order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/data/Register.h"
#include "engine/tasks/TaskScheduler.h"
#include "support/TestWorld.h"

namespace {

// Starts coroutines and delayed calls on a Runner, steps a test world frame by frame and checks
// what has resumed, ended or been cancelled. Ticker and Other loop for ever, so they end only when
// stopped or when their owner is deactivated or destroyed. A started task runs at once up to its
// first wait, and later steps resume it from there. Tests that need other waits start local
// lambdas, which record their progress in variables captured by reference.
struct Runner : engine::MonoBehaviour {
    int ticks = 0;
    int spawned = 0;
    engine::FrameTask Ticker() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
    engine::FrameTask Other() {
        for (;;) co_await engine::NextFrame{};
    }
    void Spawn() { ++spawned; }
};

// Initialised before the tests run, for its side effect: the strings given here are the names by
// which StartCoroutine and Invoke find the methods.
const bool kRegistered = engine::RegisterComponent<Runner, engine::MonoBehaviour>("Tests.Runner", "Tests", [](auto& t) {
    t.Routine("Ticker", &Runner::Ticker);
    t.Routine("Other", &Runner::Other);
    t.Method("Spawn", &Runner::Spawn);
});

// The task stays suspended while KeepWaiting returns true. A test clears `wait` on its own object
// to release it, so that object must outlive the wait.
struct Flag : engine::CustomWait {
    bool wait = true;
    bool KeepWaiting() override { return wait; }
};

class FrameTaskTest : public ::testing::TestWithParam<float> {
protected:
    // Declared before `runner`, whose initialiser uses it; members are initialised in declaration
    // order.
    testing_support::TestWorld tw;
    Runner* runner = tw.Create("r")->AddComponent<Runner>();
};

// Each wait kind, at time scale 1 and 0: game-time waits stand still at 0, the others do not.
TEST_P(FrameTaskTest, EachWaitKind) {
    const float scale = GetParam();
    engine::Time::timeScale(scale);
    std::vector<std::string> done;
    bool condition = false;
    Flag flag;
    // The wait and the name are parameters and so are copied into the coroutine, but the captures
    // stay in the lambda object. It must therefore be a named local that outlives its tasks.
    auto waitOn = [&](auto wait, std::string name) -> engine::FrameTask {
        co_await wait;
        done.push_back(name);
    };
    runner->StartCoroutine(waitOn(engine::NextFrame{}, "frame"));
    runner->StartCoroutine(waitOn(engine::WaitForSeconds{0.5f}, "game"));
    runner->StartCoroutine(waitOn(engine::WaitForSecondsRealtime{0.5f}, "real"));
    runner->StartCoroutine(waitOn(engine::WaitUntil{[&] { return condition; }}, "until"));
    runner->StartCoroutine(waitOn(engine::WaitFor{flag}, "custom"));
    runner->StartCoroutine(waitOn(engine::WaitForFixedUpdate{}, "fixed"));
    auto nested = [&]() -> engine::FrameTask {
        // Awaiting a task runs it to its end before going on, so "inner" is always recorded before
        // "outer".
        co_await waitOn(engine::NextFrame{}, "inner");
        done.push_back("outer");
    };
    runner->StartCoroutine(nested());
    // Starting a task finishes none of these waits, not even NextFrame.
    EXPECT_TRUE(done.empty());

    tw.Step(2);
    // Two frames of 1/60 s make about 0.033 s, far short of the 0.5 s waits, and the condition and
    // flag still hold their tasks back.
    std::vector<std::string> expected{"frame", "inner", "outer"};
    if (scale > 0) expected.push_back("fixed");  // the first fixed step falls in the second frame
    EXPECT_EQ(done, expected);

    condition = true;
    flag.wait = false;
    // 0.6 s of real time outlasts both 0.5 s waits at scale 1. At scale 0 the game clock gains
    // nothing, so only "game" stays pending.
    tw.RunForRealTime(0.6);
    EXPECT_NE(std::find(done.begin(), done.end(), "real"), done.end());
    EXPECT_NE(std::find(done.begin(), done.end(), "until"), done.end());
    EXPECT_NE(std::find(done.begin(), done.end(), "custom"), done.end());
    const bool gameDone = std::find(done.begin(), done.end(), "game") != done.end();
    EXPECT_EQ(gameDone, scale > 0);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FrameTaskTest, ::testing::Values(1.0f, 0.0f));

TEST(FrameTasks, StopByNameLeavesTheOthersRunning) {
    testing_support::TestWorld tw;
    auto* r = tw.Create("r")->AddComponent<Runner>();
    r->StartCoroutine("Ticker");
    r->StartCoroutine("Other");
    tw.Step(2);
    // One tick on starting and one for each of the two steps.
    EXPECT_EQ(r->ticks, 3);
    r->StopCoroutine("Ticker");
    tw.Step(3);
    EXPECT_EQ(r->ticks, 3);
    EXPECT_EQ(tw.world().tasks().count(), 1u) << "Other runs on";
    // An unknown name is logged and does not throw.
    r->StartCoroutine("Nope");
    EXPECT_TRUE(tw.log().Contains("No frame task named \"Nope\""));
}

TEST(FrameTasks, TasksEndWithTheirObject) {
    testing_support::TestWorld tw;
    auto* go = tw.Create("r");
    auto* r = go->AddComponent<Runner>();
    r->StartCoroutine("Ticker");
    go->SetActive(false);
    // Checked without a step in between: deactivating ends the tasks immediately.
    EXPECT_EQ(tw.world().tasks().count(), 0u);
    go->SetActive(true);
    // Reactivating is followed by a fresh start, so that destruction has a running task to end.
    r->StartCoroutine("Ticker");
    engine::DestroyImmediate(go);
    EXPECT_EQ(tw.world().tasks().count(), 0u);
    // No expectation follows; the steps show that the scheduler runs on without the destroyed
    // owner.
    tw.Step(2);
}

TEST(FrameTasks, InvokeAndCancelInvoke) {
    testing_support::TestWorld tw;
    auto* r = tw.Create("r")->AddComponent<Runner>();
    r->Invoke("Spawn", 2.0f);
    EXPECT_TRUE(r->IsInvoking("Spawn"));
    // Stops at 1.9 s, just short of the 2 s delay; the next 0.2 s carries the clock to 2.1 s.
    tw.RunFor(1.9);
    EXPECT_EQ(r->spawned, 0);
    tw.RunFor(0.2);
    EXPECT_EQ(r->spawned, 1);
    EXPECT_FALSE(r->IsInvoking());

    r->Invoke("Spawn", 1.0f);
    r->CancelInvoke();
    // Runs past the cancelled call's 1 s, so a surviving call would raise the count to 2.
    tw.RunFor(1.5);
    EXPECT_EQ(r->spawned, 1);
}

TEST(FrameTasks, ATaskMayStopItselfAndItsOwner) {
    testing_support::TestWorld tw;
    auto* go = tw.Create("r");
    auto* r = go->AddComponent<Runner>();
    int after = 0;
    auto selfStop = [&]() -> engine::FrameTask {
        co_await engine::NextFrame{};
        r->StopAllCoroutines();
        ++after;  // runs on to its next wait, then ends
        co_await engine::NextFrame{};
        ++after;
    };
    r->StartCoroutine(selfStop());
    // The first step reaches StopAllCoroutines and the first increment. The other two would resume
    // the second wait if the task were still alive.
    tw.Step(3);
    EXPECT_EQ(after, 1);
}

}  // namespace

namespace {

// Tasks due in the same frame resume in the order they were started, whatever they waited on and
// whenever their waits ran out.
TEST(FrameTasks, DueTasksResumeInStartOrder) {
    testing_support::TestWorld tw;
    auto* r = tw.Create("r")->AddComponent<Runner>();
    std::vector<std::string> resumed;
    bool open = false;
    auto waitOn = [&](auto wait, std::string name) -> engine::FrameTask {
        co_await wait;
        resumed.push_back(name);
    };
    r->StartCoroutine(waitOn(engine::WaitUntil{[&] { return open; }}, "until"));
    r->StartCoroutine(waitOn(engine::WaitForSecondsRealtime{0}, "real"));
    // Stopped from between its neighbours, to show that removing a task keeps the order of the
    // rest.
    const engine::TaskId stopped = r->StartCoroutine(waitOn(engine::WaitForSeconds{0}, "stopped"));
    r->StartCoroutine(waitOn(engine::WaitForSeconds{0}, "game"));
    r->StartCoroutine(waitOn(engine::NextFrame{}, "frame"));
    r->StopCoroutine(stopped);
    open = true;
    // One step is enough even for the waits of zero seconds, which still suspend until the next
    // frame.
    tw.Step();
    EXPECT_EQ(resumed, (std::vector<std::string>{"until", "real", "game", "frame"}));

    resumed.clear();
    // After one frame 0.0167 s have passed, less than either wait; after two, 0.0333 s, more than
    // both. They fall due together, and the start order decides, not the shorter time.
    r->StartCoroutine(waitOn(engine::WaitForSeconds{0.03f}, "longer, started first"));
    r->StartCoroutine(waitOn(engine::WaitForSeconds{0.02f}, "shorter"));
    tw.Step(2);
    EXPECT_EQ(resumed, (std::vector<std::string>{"longer, started first", "shorter"}));
    EXPECT_EQ(tw.world().tasks().count(), 0u);
}

}  // namespace
