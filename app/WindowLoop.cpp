#include "app/WindowLoop.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "app/InputKinds.h"
#include "app/Session.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/haptics/SdlHaptics.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Application.h"
#include "engine/render/backends/WindowBackend.h"

namespace wibblo {

namespace {
constexpr int kFallbackFrameRate = 60;
constexpr double kAutoplayAdSeconds = 3.0;
constexpr int kPausedWaitMs = 100;

double Seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }
}  // namespace

std::unique_ptr<engine::WindowBackend> OpenWindow(const Options& options, std::string& whyNot) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string_view forced = driver ? driver : "";
    // SDL's dummy and offscreen drivers make windows nobody can see.
    if (forced == "dummy" || forced == "offscreen") {
        whyNot = "SDL_VIDEODRIVER is " + std::string(forced);
        return nullptr;
    }
    if (forced.empty() && !(display && *display) && !(wayland && *wayland)) {
        whyNot = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    engine::WindowOptions window;
    window.title = "Wibblo";
    window.width = options.width;
    window.height = options.height;
    auto backend = engine::WindowBackend::Create(window);
    if (!backend) whyNot = SDL_GetError();
    return backend;
}

int RunWindow(const Options& options, std::vector<ScriptEvent> script, std::unique_ptr<engine::WindowBackend> window) {
    Backends backends;
    backends.render = std::move(window);
    backends.audio = std::make_unique<engine::MixerAudioBackend>();
    backends.haptics = std::make_unique<engine::SdlHaptics>();
    backends.window = true;
    if (options.autoplay) backends.adCloseAfter = kAutoplayAdSeconds;
    Session session(options, std::move(script), std::move(backends));
    if (!session.Start()) return 1;

    engine::SdlInput sdl;
    Uint64 last = SDL_GetPerformanceCounter();
    while (!session.done()) {
        // Pause and resume count by where a batch of events leaves them: a window that is hidden
        // and shown again at once (some desktops do that as it opens) never pauses the game.
        std::optional<bool> background;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            const auto event = sdl.Translate(e);
            if (!event) continue;
            if (event->type == engine::InputEventType::Pause || event->type == engine::InputEventType::Resume) {
                background = event->type == engine::InputEventType::Pause;
                continue;
            }
            // The built-in player has the pointer; the real one would fight it.
            if (session.autoplay() && IsPointerEvent(*event)) continue;
            session.Deliver(*event);
        }
        if (background && *background != session.paused())
            session.Deliver(
                engine::InputEvent::Of(*background ? engine::InputEventType::Pause : engine::InputEventType::Resume));
        if (session.paused()) {
            SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
            last = SDL_GetPerformanceCounter();  // the time away is not game time
            continue;
        }
        const Uint64 start = SDL_GetPerformanceCounter();
        session.Frame(options.fixedFrames ? Session::kHeadlessFrameSeconds : Seconds(start - last));
        last = start;

        const int fps =
            engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : kFallbackFrameRate;
        const double left = 1.0 / fps - Seconds(SDL_GetPerformanceCounter() - start);
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
    return session.Finish();
}

}  // namespace wibblo
