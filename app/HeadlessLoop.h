#pragma once
// The run without a window: fixed 1/60 s frames, the offscreen picture (or none), recorded sound.
#include <vector>

#include "app/InputScript.h"
#include "app/Options.h"
#include "engine/backends/plugins_desktop/DesktopNotifications.h"

namespace wibblo {

int RunHeadless(const Options& options, std::vector<ScriptEvent> script,
                engine::DesktopNotificationsSettings reminders = {});
// --replay: plays the replay to its end and prints its score and chain; with --verify the exit
// says whether the score is the one it claims.
int RunHeadlessReplay(const Options& options);

}  // namespace wibblo
