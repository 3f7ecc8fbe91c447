#pragma once
// Waits a number of seconds of the editor's clock (Veyra::EditorTimeSinceStartup).
#include "engine/tasks/FrameTask.h"

namespace VeyraEngine {

class EditorWaitForSeconds final : public engine::CustomWait {
public:
    EditorWaitForSeconds() = default;
    explicit EditorWaitForSeconds(float seconds) { Restart(seconds); }
    // Starts counting `seconds` from now.
    void Restart(float seconds);
    bool KeepWaiting() override;

private:
    float mUntil = 0;
};

}  // namespace VeyraEngine
