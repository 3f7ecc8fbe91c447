/*
 * Drives a frame routine from the editor's update notification. Starting a task subscribes a
 * callback that shares ownership of it; each update then calls Step, which tests the innermost
 * wait and resumes the routine once that wait is over. Finishing or stopping removes the
 * subscription, and the destructor frees the routine's frame.
 */
#include "framework/editor/EditorFrameTask.h"

#include "framework/core/Veyra.h"

namespace VeyraEngine {

namespace {
// Counting from 1 keeps 0 free to mean no task.
std::uint64_t g_nextHandle = 1;
}  // namespace

void EditorFrameTask::InstallRunner() {
    Veyra::editorTaskRunner = [](engine::FrameTask routine) -> Veyra::EditorTaskHandle {
        return EditorFrameTask::Start(std::move(routine))->handle();
    };
}

// Releasing the handle moves ownership of the frame here, so the destructor has to destroy it.
EditorFrameTask::EditorFrameTask(engine::FrameTask task) : routine(task.release()), mHandle(g_nextHandle++) {}

EditorFrameTask::~EditorFrameTask() {
    if (routine) routine.destroy();
}

std::shared_ptr<EditorFrameTask> EditorFrameTask::Start(engine::FrameTask routine) {
    std::shared_ptr<EditorFrameTask> task(new EditorFrameTask(std::move(routine)));
    task->Start();
    return task;
}

void EditorFrameTask::Start() {
    // A second subscription would step the routine twice per update.
    if (mIsRunning || !routine) return;
    // The notification holds the task until it stops.
    mToken = Veyra::editorUpdate.Add([self = shared_from_this()] { self->Step(); });
    mIsRunning = true;
}

void EditorFrameTask::Stop() {
    mIsRunning = false;
    Veyra::editorUpdate.Remove(mToken);
    mToken = 0;
}

engine::FrameTask::Handle EditorFrameTask::Innermost() const {
    engine::FrameTask::Handle at = routine;
    while (at.promise().wait.kind == engine::WaitState::Kind::Nested && at.promise().wait.nested) {
        at = engine::FrameTask::Handle::from_address(at.promise().wait.nested.address());
        if (at.promise().done) break;
    }
    return at;
}

void EditorFrameTask::Step() {
    if (!mIsRunning) return;
    if (routine.promise().done) {
        Stop();
        return;
    }
    // Null until the first advance, so the first update skips the wait test and simply starts the
    // routine.
    if (current_) {
        // A nested task runs at once when awaited; it is the innermost task's wait that counts.
        engine::FrameTask::Handle leaf = Innermost();
        const engine::WaitState& wait = leaf.promise().wait;
        switch (wait.kind) {
            case engine::WaitState::Kind::Custom:
                if (wait.custom && wait.custom->KeepWaiting()) return;
                break;
            case engine::WaitState::Kind::Until:
                if (wait.condition && !(*wait.condition)()) return;
                break;
            case engine::WaitState::Kind::While:
                if (wait.condition && (*wait.condition)()) return;
                break;
            default:
                break;  // frames and seconds of the game's clock mean one editor tick
        }
        leaf.resume();
    } else {
        routine.resume();
    }
    // Points into the routine's own promise, so it follows later waits without being reassigned
    // and is valid as long as the frame exists.
    current_ = &routine.promise().wait;
    // Checking right after the resume unsubscribes a finished routine in the same update.
    if (routine.promise().done) Stop();
}

}  // namespace VeyraEngine
