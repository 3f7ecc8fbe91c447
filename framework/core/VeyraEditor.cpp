// The facade's editor side: an editor clock and the hand-over of editor frame tasks. Nothing here
// runs on a device; the editor support installs Veyra::editorTaskRunner and calls RaiseEditorUpdate.
#include <chrono>

#include "framework/core/Debugger.h"
#include "framework/core/EditorWaitForSeconds.h"
#include "framework/core/Veyra.h"

namespace VeyraEngine {

namespace {

struct EditorClock {
    std::chrono::steady_clock::time_point startup = std::chrono::steady_clock::now();
    float lastUpdate = 0;
    float deltaTime = 0;
};

EditorClock& Clock() {
    static EditorClock clock;
    return clock;
}

float SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

float Veyra::EditorDeltaTime() { return Clock().deltaTime; }

float Veyra::EditorTimeSinceStartup() { return SecondsSince(Clock().startup); }

void Veyra::RaiseEditorUpdate() {
    EditorClock& clock = Clock();
    const float now = EditorTimeSinceStartup();
    clock.deltaTime = now - clock.lastUpdate;
    clock.lastUpdate = now;
    editorUpdate.Invoke();
}

Veyra::EditorTaskHandle Veyra::DOEditorFrameTask(engine::FrameTask routine) {
    if (!editorTaskRunner) {
        Utils::Debugger::LogError("No editor frame-task runner is installed; the editor task does not run.");
        return 0;
    }
    return editorTaskRunner(std::move(routine));
}

void EditorWaitForSeconds::Restart(float seconds) { mUntil = Veyra::EditorTimeSinceStartup() + seconds; }

bool EditorWaitForSeconds::KeepWaiting() { return Veyra::EditorTimeSinceStartup() < mUntil; }

}  // namespace VeyraEngine
