#include "app/HeadlessLoop.h"

#include "app/Session.h"
#include "engine/backends/render_offscreen/OffscreenBackend.h"

namespace wibblo {

namespace {
constexpr double kHeadlessAdSeconds = 2.0;  // nobody is there to close the house ad
}

int RunHeadless(const Options& options, std::vector<ScriptEvent> script,
                engine::DesktopNotificationsSettings reminders) {
    Backends backends;
    backends.reminders = std::move(reminders);
    if (options.renderer != "none") backends.render = std::make_unique<engine::OffscreenBackend>();
    backends.adCloseAfter = kHeadlessAdSeconds;
    backends.checkFonts = true;
    Session session(options, std::move(script), std::move(backends));
    if (!session.Start()) return 1;
    while (!session.done()) session.Frame(Session::kHeadlessFrameSeconds);
    return session.Finish();
}

}  // namespace wibblo
