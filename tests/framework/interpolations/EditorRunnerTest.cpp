// Outside play mode (no world): interpolations are made unpooled, cached, and run by the editor
// support's frame-task runner on the editor clock.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "framework/core/Veyra.h"

namespace VeyraEngine::Interpolations {
namespace {

// A stand-in for the editor support: steps its tasks on every editor update.
class EditorRunner {
public:
    EditorRunner() {
        // The lambda captures this, so the destructor has to reset the hook before the object goes
        // away. Calling release() hands the raw coroutine handle over to this vector, which from
        // then on must destroy it.
        Veyra::editorTaskRunner = [this](engine::FrameTask task) {
            tasks.push_back(task.release());
            // A new task gets its first step here, inside the call that started it, not on the
            // next editor update.
            Step(tasks.back());
            // The size is taken after the push, so handles count from 1: the first task gets 1 and
            // none gets 0.
            return static_cast<Veyra::EditorTaskHandle>(tasks.size());
        };
        token = Veyra::editorUpdate.Add([this] {
            for (auto& h : tasks) Step(h);
        });
    }
    ~EditorRunner() {
        // Both hooks are removed before the handles are destroyed, so no later update can step a
        // destroyed coroutine.
        Veyra::editorUpdate.Remove(token);
        Veyra::editorTaskRunner = nullptr;
        for (auto h : tasks)
            if (h) h.destroy();
    }

private:
    static void Step(engine::FrameTask::Handle& h) {
        // A finished task stays in the vector until the destructor runs, and resuming it again
        // would be undefined behaviour.
        if (!h || h.promise().done) return;
        const engine::WaitState& w = h.promise().wait;
        // Only a custom wait can hold a task back; with any other kind it resumes on the next
        // step.
        if (w.kind == engine::WaitState::Kind::Custom && w.custom->KeepWaiting()) return;
        h.resume();
    }
    std::vector<engine::FrameTask::Handle> tasks;
    engine::Event<>::Token token;
};

TEST(EditorRunner, RunsCachedInterpolationsOnTheEditorClock) {
    ASSERT_FALSE(engine::World::HasCurrent());
    EditorRunner runner;
    std::vector<float> values;
    std::vector<std::string> events;
    auto i = Veyra::To<float>(0, 1, 0.02f, [&](float v) { values.push_back(v); });
    EXPECT_EQ(Veyra::interpolationManager(), nullptr) << "no pools outside play mode";
    i->OnComplete([&](Interpolable&) { events.push_back("complete"); });
    i->TerminateCallback([&](Interpolable&) { events.push_back("terminate"); });
    i->Start();
    EXPECT_TRUE(i->IsCached());
    // Each round sleeps at least 1 ms, so 500 rounds give the 0.02 s run half a second or more
    // before the loop gives up.
    for (int k = 0; k < 500 && !i->IsTerminated(); ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Veyra::RaiseEditorUpdate();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "terminate"}));
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

TEST(EditorRunner, WithoutARunnerNothingStarts) {
    // No EditorRunner lives in this test, so the task hook is unset and Start has nothing to hand
    // its frame task to.
    auto i = Veyra::To<float>(0, 1, 1, nullptr);
    i->Start();
    EXPECT_FALSE(i->IsStarted());
}

}  // namespace
}  // namespace VeyraEngine::Interpolations
