/*
 * Runs a live game or a recorded one in a window. Either loop takes the waiting SDL events first,
 * then advances by the time a steady clock measured since the last frame, then sleeps. The live
 * loop paces itself by the game's target frame rate and ends with the session's exit code; the
 * replay loop uses short fixed sleeps and ends when the viewer is left. The window is moved into
 * the session or the viewer, so the caller no longer has it.
 */
#include "app/WindowLoop.h"

#include <chrono>
#include <thread>

#include <cstdio>

#include "app/ReplayViewer.h"
#include "app/Session.h"
#include "engine/backends/audio_mixer/MixerAudioBackend.h"
#include "engine/backends/haptics_sdl/SdlHaptics.h"
#include "engine/backends/input_sdl/SdlEventPump.h"
#include "engine/backends/plugins_desktop/DesktopShare.h"
#include "engine/backends/render_window/WindowBackend.h"
#include "engine/input/Screen.h"
#include "engine/platform/Application.h"

namespace wibblo {

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kFallbackFrameRate = 60;
constexpr int kPausedWaitMs = 100;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
}  // namespace

std::unique_ptr<engine::WindowBackend> OpenWindow(const Options& options, std::string& whyNot) {
    return engine::WindowBackend::CreateOnDisplay(WindowOptionsFor(options), whyNot);
}

int RunWindowReplay(const Options& options, Replay replay, std::unique_ptr<engine::WindowBackend> window) {
    ReplayPlayer::Setup setup;
    setup.assetsDir = options.assetsDir;
    setup.render = std::move(window);
    setup.share = std::make_unique<engine::DesktopShare>(options.dataDir);
    setup.audio = std::make_unique<engine::MixerAudioBackend>();
    ReplayViewer viewer(std::move(replay), std::move(setup));
    std::string error;
    if (!viewer.Start(error)) {
        std::fprintf(stderr, "wibblo: %s\n", error.c_str());
        return 1;
    }
    engine::SdlEventPump events(engine::SdlEventPump::Lifecycle::Window);
    // The clock starts after loading, so the first frame is not charged for it.
    Clock::time_point last = Clock::now();
    while (!viewer.left()) {
        events.Pump(false, [&](const engine::InputEvent& event) { viewer.Deliver(event); });
        // Passed on each turn, so that a changed window size reaches the viewer before its next
        // frame.
        viewer.Display(engine::Screen::width(), engine::Screen::height());
        const Clock::time_point now = Clock::now();
        // Called while paused or over too, which keeps the last time moving: a long pause does not
        // arrive as one big step afterwards.
        viewer.Frame(Seconds(now - last));
        last = now;
        // A quarter of the paused wait, 25 ms, once the replay is over or paused; 4 ms while it
        // plays.
        std::this_thread::sleep_for(
            std::chrono::milliseconds(viewer.over() || viewer.paused() ? kPausedWaitMs / 4 : 4));
    }
    return 0;
}

int RunWindow(const Options& options, std::vector<ScriptEvent> script, std::unique_ptr<engine::WindowBackend> window,
              engine::DesktopNotificationsSettings reminders) {
    Backends backends;
    backends.reminders = std::move(reminders);
    backends.render = std::move(window);
    backends.audio = std::make_unique<engine::MixerAudioBackend>();
    backends.haptics = std::make_unique<engine::SdlHaptics>();
    backends.window = true;
    backends.checkFonts = true;
    Session session(options, std::move(script), std::move(backends));
    // A session that could not start is not finished: no settings are saved and no state file is
    // written.
    if (!session.Start()) return 1;

    engine::SdlEventPump events(engine::SdlEventPump::Lifecycle::Window);
    Clock::time_point last = Clock::now();
    while (!session.done()) {
        const auto background =
            events.Pump(session.autoplay(), [&](const engine::InputEvent& event) { session.Deliver(event); });
        // Only a difference from the session's own state is delivered, so the same report on the
        // next turn does not pause or resume it twice.
        if (background && *background != session.paused())
            session.Deliver(
                engine::InputEvent::Of(*background ? engine::InputEventType::Pause : engine::InputEventType::Resume));
        if (session.paused()) {
            engine::SdlEventPump::Wait(kPausedWaitMs);
            last = Clock::now();  // the time away is not game time
            continue;
        }
        const Clock::time_point start = Clock::now();
        // With fixed frames each one counts as 1/60 s whatever the clock says, so slow drawing
        // does not change how far the game advances.
        session.Frame(options.fixedFrames ? Session::kHeadlessFrameSeconds : Seconds(start - last));
        // Measured from start to start, so the next delta includes this frame's work and its
        // sleep.
        last = start;

        // Read anew each frame, as the game may change it; 0 or less falls back to 60.
        const int fps =
            engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : kFallbackFrameRate;
        // At 60 frames a second a frame has about 16.7 ms: after 6 ms of work some 10.7 are slept.
        // A millisecond or less is not worth a sleep.
        const double left = 1.0 / fps - Seconds(Clock::now() - start);
        if (left > 0.001) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
    return session.Finish();
}

}  // namespace wibblo
