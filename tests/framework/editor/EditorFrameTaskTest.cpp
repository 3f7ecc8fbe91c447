// Editor frame tasks: stepped on editor updates through nested tasks and waits, stopped, the facade's.
#include "framework/editor/EditorFrameTask.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "framework/core/EditorWaitForSeconds.h"
#include "framework/core/Veyra.h"

namespace VeyraEngine {
namespace {

// Notes numbered steps in a vector, so that the tests can see how far a task has come after each
// editor update. This inner task is awaited by an outer one, which goes on to a game wait and then
// an editor wait. The tests raise the updates by hand, so nothing moves between them. The last
// test swaps in its own clock and task runner to watch interpolations share a task.
engine::FrameTask Inner(std::vector<int>& steps) {
    steps.push_back(2);
    co_await engine::NextFrame{};
    steps.push_back(3);
}

engine::FrameTask Routine(std::vector<int>& steps, float waitSeconds) {
    steps.push_back(1);
    co_await Inner(steps);
    co_await engine::WaitForSeconds{100};  // the game's clock: one editor tick
    steps.push_back(4);
    // Lives in the coroutine's frame, so it stays valid for as long as the task is suspended on
    // it.
    EditorWaitForSeconds wait(waitSeconds);
    co_await engine::WaitFor{wait};
    steps.push_back(5);
}

class EditorFrameTaskTest : public ::testing::Test {
protected:
    EditorFrameTaskTest() { EditorFrameTask::InstallRunner(); }
    // The runner is a static of the facade; clearing it keeps it from staying installed after the
    // test.
    ~EditorFrameTaskTest() override { Veyra::editorTaskRunner = nullptr; }
};

TEST_F(EditorFrameTaskTest, StepsOnEditorUpdatesThroughNestedTasksAndEditorWaits) {
    // Without a world there are no game frames, so the editor updates raised below are what drives
    // the task.
    ASSERT_FALSE(engine::World::HasCurrent());
    std::vector<int> steps;
    auto task = EditorFrameTask::Start(Routine(steps, 0.05f));
    EXPECT_TRUE(task->IsRunning());
    EXPECT_TRUE(steps.empty()) << "nothing before the first editor update";
    Veyra::RaiseEditorUpdate();
    // The nested task starts within the same tick as the outer one, hence two steps at once.
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    Veyra::RaiseEditorUpdate();
    // The inner task ends here and the outer one moves on to its next wait in the same tick,
    // without adding a step.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    Veyra::RaiseEditorUpdate();
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4}));
    Veyra::RaiseEditorUpdate();
    EXPECT_EQ(steps.size(), 4u) << "the editor wait holds it";
    // Ends as soon as the task does. The limit of 1000 rounds, about a second of sleep against a
    // wait of 0.05, keeps a stuck task from hanging the test.
    for (int i = 0; i < 1000 && task->IsRunning(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Veyra::RaiseEditorUpdate();
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(task->IsRunning());
}

TEST_F(EditorFrameTaskTest, StopHaltsTheTaskAndTheFacadeHandsItsTasksHere) {
    std::vector<int> steps;
    const Veyra::EditorTaskHandle handle = Veyra::DOEditorFrameTask(Routine(steps, 0));
    EXPECT_NE(handle, 0u);
    Veyra::RaiseEditorUpdate();
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));

    auto stopped = EditorFrameTask::Start(Routine(steps, 0));
    // Stopped before its first update, so it must add nothing; had it run, a second 1 and 2 would
    // show up in the shared vector.
    stopped->Stop();
    EXPECT_FALSE(stopped->IsRunning());
    for (int i = 0; i < 5; ++i) Veyra::RaiseEditorUpdate();
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5})) << "only the facade's task ran";
}

// The interpolation runner's task counts from its hand-over, before its first step: runs started
// within one editor tick share one task, and run on the editor clock to their ends.
TEST_F(EditorFrameTaskTest, InterpolationsStartedInOneTickShareOneTask) {
    double now = 0;
    // The clock reads a local variable by reference, so it must be taken out again before the test
    // returns.
    Veyra::UseEditorClock([&now] { return now; });
    std::vector<std::shared_ptr<EditorFrameTask>> handedOver;
    // Replaces the fixture's runner to count the hand-overs and keep the tasks for stopping later.
    Veyra::editorTaskRunner = [&handedOver](engine::FrameTask routine) {
        handedOver.push_back(EditorFrameTask::Start(std::move(routine)));
        return static_cast<Veyra::EditorTaskHandle>(handedOver.back()->handle());
    };
    std::vector<float> first, second;
    auto a = Veyra::To<float>(0, 1, 0.1f, [&first](float v) { first.push_back(v); });
    auto b = Veyra::To<float>(0, 1, 0.1f, [&second](float v) { second.push_back(v); });
    a->Start();
    b->Start();
    // Checked before any update: the second start must find the task handed over by the first,
    // although that has not stepped yet.
    EXPECT_EQ(handedOver.size(), 1u);
    // Thirty ticks of 1/60 make half a second, well beyond the 0.1 that the runs last.
    for (int tick = 0; tick < 30; ++tick) {
        now += 1.0 / 60.0;
        Veyra::RaiseEditorUpdate();
    }
    EXPECT_TRUE(a->IsTerminated() && b->IsTerminated());
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back(), 1.0f);
    // Sharing one task and one clock, both runs receive the same values in the same order.
    EXPECT_EQ(first, second);
    // Stopping and dropping the task ends the runner's hold, as closing the editor would.
    for (const auto& task : handedOver) task->Stop();
    handedOver.clear();
    Veyra::UseEditorClock({});
}

}  // namespace
}  // namespace VeyraEngine
