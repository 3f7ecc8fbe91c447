#include "app/web/WebLoop.h"

#include <SDL2/SDL.h>
#include <emscripten.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/InputKinds.h"
#include "app/Session.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Camera.h"
#include "engine/render/backends/WindowBackend.h"
#include "engine/web/WebHaptics.h"
#include "engine/web/WebPage.h"
#include "engine/web/WebPlatform.h"
#include "engine/web/WebShare.h"
#include "engine/web/WebStorage.h"
#include "framework/localization/Language.h"
#include "framework/localization/QELLocalization.h"
#include "framework/localization/R3.h"
#include "framework/ui/Toast.h"

namespace wibblo {

namespace {
constexpr double kAutoplayAdSeconds = 3.0;
constexpr double kMaxFrameSeconds = 0.25;  // a frame after a long stall (a debugger, a slow tab) counts this much
constexpr int kAudioBufferFrames = 2048;   // the page's audio runs on its main thread: ride out slow frames

// Said in the player's language: the language is chosen before the first frame is drawn.
std::string NotKeptMessage() {
    using namespace VeyraEngine::Localization;
    return QELLocalization::GetValueOf(R3::strings::TxtScoresNotKept.key()).value_or("Scores won't be saved here");
}

class WebRun {
public:
    WebRun(const Options& options, Backends backends, bool storageKept)
        : options_(options), session_(options, {}, std::move(backends)), storageKept_(storageKept) {}

    bool Start() { return session_.Start(); }

    void Frame() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            const auto event = sdl_.Translate(e);
            if (!event) continue;
            // The page reports hide and show itself, at once; SDL's copies come a frame late.
            if (event->type == engine::InputEventType::Pause || event->type == engine::InputEventType::Resume) continue;
            // SDL reports the page unloading (a reload, a closed tab) as a quit; the page's own hide
            // has saved by then, and leaving through history would cut the browser's navigation short.
            if (event->type == engine::InputEventType::Quit) continue;
            if (session_.autoplay() && IsPointerEvent(*event)) continue;
            session_.Deliver(*event);
        }
        const double now = emscripten_get_now() / 1000.0;
        if (session_.paused()) {
            last_ = now;  // the time away is not game time
            return;
        }
        const double real = last_ > 0 ? std::min(now - last_, kMaxFrameSeconds) : Session::kHeadlessFrameSeconds;
        last_ = now;
        session_.Frame(options_.fixedFrames ? Session::kHeadlessFrameSeconds : real);
        engine::WebPage::EndFrame();
        FollowGame();
        engine::WebStorage::SaveIfChanged();
        if (!drawn_) {
            drawn_ = true;
            if (!storageKept_) VeyraEngine::Toast::MakeText(NotKeptMessage(), VeyraEngine::Toast::LENGHT_LONG);
            engine::WebPage::FirstFrameDrawn();
        }
        if (session_.done()) End();
    }

    void Deliver(const engine::InputEvent& event) {
        if (ended_) return;
        session_.Deliver(event);
        if (event.type == engine::InputEventType::Pause) engine::WebStorage::SaveIfChanged();
        if (session_.done()) End();
    }

    std::string State() {
        if (!ended_) state_ = session_.State().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return state_;
    }

private:
    // The page around the canvas takes the game's background colour and language.
    void FollowGame() {
        if (const engine::Camera* camera = engine::Camera::main()) engine::WebPage::FollowBackground(camera->backgroundColor());
        using VeyraEngine::Localization::QELLocalization;
        if (QELLocalization::IsInitialized())
            engine::WebPage::FollowLanguage(VeyraEngine::Localization::ToString(QELLocalization::CurrentLanguage()));
    }

    void End() {
        if (ended_) return;
        const bool quit = session_.world().quitRequested();
        state_ = session_.State().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        ended_ = true;
        emscripten_cancel_main_loop();
        session_.Finish();
        engine::WebStorage::SaveIfChanged();
        if (quit) engine::WebPage::Leave();
    }

    Options options_;
    Session session_;
    engine::SdlInput sdl_;
    bool storageKept_;
    double last_ = 0;
    bool drawn_ = false;
    bool ended_ = false;
    std::string state_;
};

std::unique_ptr<WebRun> g_run;

void AnimationFrame() { g_run->Frame(); }
}  // namespace

bool StartWebRun(const Options& options, bool storageKept) {
    engine::WindowOptions window;
    window.title = "Wibblo";
    window.width = options.width;
    window.height = options.height;
    auto canvas = engine::WindowBackend::Create(window);
    if (!canvas) return false;

    Backends backends;
    backends.render = std::move(canvas);
    backends.audio = std::make_unique<engine::MixerAudioBackend>(kAudioBufferFrames);
    backends.window = true;
    backends.platform = std::make_unique<engine::WebPlatform>(options.dataDir);
    backends.share = std::make_unique<engine::WebShare>();
    backends.haptics = std::make_unique<engine::WebHaptics>();
    if (options.autoplay) backends.adCloseAfter = kAutoplayAdSeconds;
    g_run = std::make_unique<WebRun>(options, std::move(backends), storageKept);
    if (!g_run->Start()) return false;
    engine::WebPage::Listen([](const engine::InputEvent& e) { g_run->Deliver(e); });
    emscripten_set_main_loop(AnimationFrame, 0, false);
    return true;
}

}  // namespace wibblo

extern "C" {
// window.wibblo.state(): the game as --state-out writes it.
EMSCRIPTEN_KEEPALIVE const char* wibblo_state() {
    static std::string text;
    text = wibblo::g_run ? wibblo::g_run->State() : "null";
    return text.c_str();
}
}
