#pragma once
// A frame task that advances on the editor's update notification (Veyra::editorUpdate) instead
// of the running game's frames: inert on a device, where nothing raises that notification.
// Each tick it polls what the task waits on: a wait object (EditorWaitForSeconds), a condition
// or a nested task holds it back; any other wait lasts one tick.
#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/tasks/FrameTask.h"

namespace VeyraEngine {

class EditorFrameTask : public std::enable_shared_from_this<EditorFrameTask> {
public:
    // Makes the task for `routine`, starts it and returns it; it runs its first step on the
    // next editor update. The facade's DOEditorFrameTask comes here.
    static std::shared_ptr<EditorFrameTask> Start(engine::FrameTask routine);
    // Makes Start the facade's editor runner. The editor calls it when it starts; on a device
    // nothing does, and the facade's editor tasks do not run.
    static void InstallRunner();

    EditorFrameTask(const EditorFrameTask&) = delete;
    EditorFrameTask& operator=(const EditorFrameTask&) = delete;
    ~EditorFrameTask();

    // Stops stepping; the routine stays where it is.
    void Stop();
    bool IsRunning() const { return mIsRunning; }
    // What the routine waits on since its last advance; none before the first.
    const engine::WaitState* current() const { return current_; }
    // The facade's handle of this task (never 0).
    std::uint64_t handle() const { return mHandle; }

private:
    explicit EditorFrameTask(engine::FrameTask routine);
    void Start();
    void Step();
    // The innermost task the routine waits on (itself when it waits on nothing nested).
    engine::FrameTask::Handle Innermost() const;

    engine::FrameTask::Handle routine;
    const engine::WaitState* current_ = nullptr;
    bool mIsRunning = false;
    std::uint64_t mHandle = 0;
    engine::Event<>::Token mToken = 0;
};

}  // namespace VeyraEngine
