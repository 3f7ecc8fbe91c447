// The facade's editor side: an editor clock and the hand-over of editor frame tasks. Nothing here
// runs on a device; the editor support installs Veyra::editorTaskRunner and calls RaiseEditorUpdate.
#include <chrono>
#include <cstdint>

#include "framework/core/Debugger.h"
#include "framework/core/EditorWaitForSeconds.h"
#include "framework/core/Veyra.h"

namespace VeyraEngine {

namespace {

struct EditorClock {
    std::function<double()> source;  // empty: the steady clock since start-up
    std::chrono::steady_clock::time_point startup = std::chrono::steady_clock::now();
    double lastUpdate = 0;
    float deltaTime = 0;
    std::uint64_t updates = 0;  // the editor's frame count
};

EditorClock& Clock() {
    static EditorClock clock;
    return clock;
}

// Kept in double: a float sum of seconds loses the frame time's last digits within minutes.
double SecondsNow(const EditorClock& clock) {
    if (clock.source) return clock.source();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - clock.startup).count();
}

}  // namespace

float Veyra::EditorDeltaTime() { return Clock().deltaTime; }

float Veyra::EditorTimeSinceStartup() { return static_cast<float>(SecondsNow(Clock())); }

void Veyra::RaiseEditorUpdate() {
    EditorClock& clock = Clock();
    const double now = SecondsNow(clock);
    clock.deltaTime = static_cast<float>(now - clock.lastUpdate);
    clock.lastUpdate = now;
    ++clock.updates;
    editorUpdate.Invoke();
}

void Veyra::UseEditorClock(std::function<double()> secondsSinceStartup) {
    EditorClock& clock = Clock();
    clock.source = std::move(secondsSinceStartup);
    clock.lastUpdate = SecondsNow(clock);
    clock.deltaTime = 0;
}

// The editor has one clock: no time scale, so a step's delta is the same paused or not.
Interpolations::StepClock Veyra::EditorStepClock() {
    const EditorClock& clock = Clock();
    return {clock.updates, SecondsNow(clock), clock.deltaTime, clock.deltaTime};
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
