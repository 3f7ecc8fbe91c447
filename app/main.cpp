// wibblo: the game in a window, or headless for tests, demos and bug reports.
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "app/AssetsDir.h"
#include "app/ConsoleLog.h"
#include "app/HeadlessLoop.h"
#include "app/InputScript.h"
#include "app/OptionTable.h"
#include "app/Options.h"
#include "app/ReplaySource.h"
#include "app/WindowLoop.h"
#include "engine/backends/notifications_linux/ReminderDelivery.h"
#include "engine/backends/notifications_linux/SystemdReminderTimers.h"
#include "engine/backends/platform_desktop/DesktopPlatform.h"
#include "engine/backends/render_window/WindowBackend.h"
#include "engine/backends/shared/Processes.h"
#include "engine/files/FileWriter.h"

namespace {
// Reminders go to the desktop's service manager from a window's run (and when trying them): a
// headless run, a test's or a demo's, keeps them in its schedule file only.
engine::DesktopNotificationsSettings Reminders(const wibblo::Options& options, bool window) {
    engine::DesktopNotificationsSettings settings;
    settings.delaySeconds = options.reminderDelay;
    // Without timers the reason is left in the settings beside them. A headless run gets here only
    // when a reminder delay was asked for.
    if (window || options.reminderDelay)
        settings.timers = engine::SystemdReminderTimers::Open(options.dataDir, settings.whyNoTimers);
    return settings;
}

// The installed icon, else the checkout's (a build tree's executable), else the icon theme's name.
std::string GameIcon() {
    // The folder has to end in a slash for this to work: /usr/bin/ leads to /usr/bin/../share,
    // which is made canonical below before it is handed out.
    const std::string installed = engine::ExecutableDir() + "../share/icons/hicolor/256x256/apps/wibblo.png";
    const std::string checkout = WIBBLO_ASSETS_DIR "/../app/desktop/icons/wibblo-256.png";
    // With an error code the file checks do not throw, so a path that cannot be examined is passed
    // over like one that does not exist.
    std::error_code ec;
    for (const std::string& path : {installed, checkout})
        if (std::filesystem::is_regular_file(path, ec)) return std::filesystem::weakly_canonical(path, ec).string();
    return "wibblo";
}

// Needs only the data folder and the reminder's number; no world or window is built.
int DeliverReminder(const wibblo::Options& options) {
    engine::ReminderDelivery delivery;
    delivery.dataFolder = options.dataDir;
    delivery.id = options.deliverReminder;
    delivery.icon = GameIcon();
    // The command that opens the game names the same data folder, so the player returns to the
    // settings the reminder came from. When the executable's own path is unknown, the command
    // stays unset.
    if (const std::string self = engine::ExecutablePath(); !self.empty())
        delivery.openGame = {self, "--data-dir", options.dataDir};
    return engine::DeliverReminder(delivery);
}
}  // namespace

// Returns 2 when the command line or the input script is at fault, 1 when a folder or a replay
// cannot be used, and otherwise what the chosen run returns. The steps build on each other:
// options, then script, then folders, then the run.
int main(int argc, char** argv) {
    // A write past the file-size limit (scores piped to a file, say) fails instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    wibblo::Options options;
    if (auto error = wibblo::ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "wibblo: %s\n\n%s", error->c_str(), wibblo::Usage().c_str());
        return 2;
    }
    // Help and the manual page are answered before any folder is looked for, so they need neither
    // assets nor a place for settings.
    if (options.help) {
        std::fputs(wibblo::Usage().c_str(), stdout);
        return 0;
    }
    if (options.manual) {
        std::fputs(wibblo::ManualPage(WIBBLO_VERSION).c_str(), stdout);
        return 0;
    }
    wibblo::RouteLogToConsole(options.verbose);
    std::vector<wibblo::ScriptEvent> script;
    // Loaded before the data folder is made, so a script with a mistake in it ends the run without
    // creating one.
    if (!options.inputFile.empty())
        if (auto error = wibblo::LoadInputScript(options.inputFile, script)) {
            std::fprintf(stderr, "wibblo: %s\n", error->c_str());
            return 2;
        }
    {
        std::string whyNot;
        const auto assets = wibblo::ResolveAssetsDir({options.assetsDir, engine::ExecutableDir(),
                                                      WIBBLO_INSTALLED_ASSETS, WIBBLO_BUILD_BIN_DIR, WIBBLO_ASSETS_DIR},
                                                     whyNot);
        if (!assets) {
            std::fprintf(stderr, "wibblo: %s\n", whyNot.c_str());
            return 1;
        }
        // Written back into the options, because the runs below take the folder from there.
        options.assetsDir = *assets;
    }
    const auto dataDir = wibblo::ResolveDataDir(options.dataDir);
    if (!dataDir) {
        std::fprintf(stderr,
                     "wibblo: no folder for the stored settings: set HOME, XDG_DATA_HOME or WIBBLO_DATA_DIR, or give "
                     "--data-dir\n");
        return 1;
    }
    // The resolved folder replaces the one given, which may have been empty; reminders, sharing
    // and the reopening command all read it from the options.
    options.dataDir = *dataDir;
    // Placed after the data folder is known, since delivery works from it, and before the folder
    // is created or a run is chosen. An id of 0 or less means an ordinary run.
    if (options.deliverReminder > 0) return DeliverReminder(options);
    std::string error;
    if (!engine::FileWriter::MakePrivateFolder(options.dataDir, &error)) {
        std::fprintf(stderr, "wibblo: cannot create the data folder %s: %s\n", options.dataDir.c_str(), error.c_str());
        return 1;
    }

    // Both options are required: --verify --replay without --headless stops here with 2 and does
    // not open a window.
    if (options.verify && (options.replay.empty() || !options.headless)) {
        std::fprintf(stderr, "wibblo: --verify checks a replay headless: give --headless --replay too\n");
        return 2;
    }
    // Must come before the replay is loaded below: the headless run gets only the options and
    // works from the replay named there.
    if (!options.replay.empty() && options.headless) return wibblo::RunHeadlessReplay(options);
    if (!options.replay.empty()) {
        wibblo::DecodedReplay decoded = wibblo::LoadReplay(options.replay);
        if (!decoded.replay) {
            std::fprintf(stderr, "wibblo: %s\n", wibblo::DescribeFault(decoded).c_str());
            return 1;
        }
        // The recorded size has to be in the options before the window is opened, as the window's
        // settings are made from them.
        options.width = decoded.replay->width;
        options.height = decoded.replay->height;
        std::string whyNot;
        // The replay is moved out only once a window exists. Without one, the headless run below
        // starts from the options again.
        if (auto window = wibblo::OpenWindow(options, whyNot))
            return wibblo::RunWindowReplay(options, std::move(*decoded.replay), std::move(window));
        std::fprintf(stderr, "wibblo: no display to show the replay on (%s): playing it headless instead\n",
                     whyNot.c_str());
        return wibblo::RunHeadlessReplay(options);
    }
    if (!options.headless) {
        std::string whyNot;
        // The script is moved only into a run that has a window, so it is still whole for the
        // headless run at the end.
        if (auto window = wibblo::OpenWindow(options, whyNot))
            return wibblo::RunWindow(options, std::move(script), std::move(window), Reminders(options, true));
        std::fprintf(stderr,
                     "wibblo: no display to open the window on (%s): playing a headless autoplay demo instead\n",
                     whyNot.c_str());
        // Changes the options in place and then falls through to the headless run.
        wibblo::MakeDemo(options);
    }
    // Reached both by a run asked to be headless and by one that found no display; either way the
    // reminders are set up as for a run without a window.
    return wibblo::RunHeadless(options, std::move(script), Reminders(options, false));
}
