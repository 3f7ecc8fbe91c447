#pragma once
// The run in a window: real time, the SDL window and mixer, mouse and touch, minimise and restore
// as pause and resume, closing as quit. The loop paces itself to the game's frame rate.
#include <memory>
#include <vector>

#include "app/InputScript.h"
#include "app/Options.h"
#include "app/Replay.h"
#include "engine/backends/plugins_desktop/DesktopNotifications.h"

namespace engine {
class WindowBackend;
}

namespace wibblo {

// The game's window, or nullptr when there is no display to show it on (with the reason).
std::unique_ptr<engine::WindowBackend> OpenWindow(const Options& options, std::string& whyNot);
int RunWindow(const Options& options, std::vector<ScriptEvent> script, std::unique_ptr<engine::WindowBackend> window,
              engine::DesktopNotificationsSettings reminders);
// --replay in a window: the recorded game at real speed (space pauses, 2 doubles the speed,
// escape or closing leaves). The window is the recorded screen's size.
int RunWindowReplay(const Options& options, Replay replay, std::unique_ptr<engine::WindowBackend> window);

}  // namespace wibblo
