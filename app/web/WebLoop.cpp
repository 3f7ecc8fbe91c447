#include "app/web/WebLoop.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/ReplaySource.h"
#include "app/ReplayViewer.h"
#include "app/Session.h"
#include "app/web/TextsFirst.h"
#include "engine/backends/audio_mixer/MixerAudioBackend.h"
#include "engine/backends/haptics_web/WebHaptics.h"
#include "engine/backends/input_sdl/SdlEventPump.h"
#include "engine/backends/platform_web/WebFiles.h"
#include "engine/backends/platform_web/WebPage.h"
#include "engine/backends/platform_web/WebPlatform.h"
#include "engine/backends/render_window/WindowBackend.h"
#include "engine/backends/share_web/WebShare.h"
#include "engine/backends/shared/text/TextRasterizer.h"
#include "engine/backends/storage_web/WebStorage.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/Screen.h"
#include "engine/prefs/FilePrefsStore.h"
#include "engine/render/Camera.h"
#include "framework/localization/Language.h"
#include "framework/localization/QELLocalization.h"
#include "framework/localization/R3.h"
#include "framework/ui/Toast.h"

namespace wibblo {

namespace {
constexpr double kMaxFrameSeconds = 0.25;  // a frame after a long stall (a debugger, a slow tab) counts this much
constexpr int kAudioBufferFrames = 2048;   // the page's audio runs on its main thread: ride out slow frames
constexpr double kFontWaitSeconds = 5.0;   // the loading screen waits this long at most for fonts
constexpr int kMeasuredFrames = 5;         // the first frames are named in the browser's timeline

// A replay from the page's link that could not be played.
std::optional<ReplayFault> g_replayFault;

// Said in the player's language: the language is chosen before the first frame is drawn.
std::string NotKeptMessage() {
    using namespace VeyraEngine::Localization;
    return QELLocalization::GetValueOf(R3::strings::TxtScoresNotKept.key()).value_or("Scores won't be saved here");
}

class WebRun {
public:
    // `canvas`: the render backend among `backends`, which the run holds.
    WebRun(const Options& options, Backends backends, TextsFirst& canvas, bool storageKept)
        : options_(options), session_(options, {}, std::move(backends)), canvas_(canvas), storageKept_(storageKept) {}

    bool Start() { return session_.Start(); }
    engine::World& world() { return session_.world(); }

    void Frame() {
        events_.Pump(session_.autoplay(), [&](const engine::InputEvent& event) { session_.Deliver(event); });
        const double now = engine::WebPage::NowSeconds();
        if (warming_ || session_.paused()) {
            last_ = now;  // the time away is not game time
            return;
        }
        const double real = last_ > 0 ? std::min(now - last_, kMaxFrameSeconds) : Session::kHeadlessFrameSeconds;
        last_ = now;
        session_.Frame(options_.fixedFrames ? Session::kHeadlessFrameSeconds : real);
        engine::WebPage::EndFrame();
        if (++frames_ <= kMeasuredFrames) engine::WebPage::Measure("wibblo: frame", now);
        FollowGame();
        if (canvas_.holding()) return WarmTexts();  // its changes are written back with the frame shown
        engine::WebStorage::SaveIfChanged();
        // The loading screen stays until the first frame's texts have their fonts (a Thai player's
        // menu never shows boxes), on a slow network for a few seconds at most.
        fontWait_ += real;
        if (!drawn_ && (!engine::FontFilesPending() || fontWait_ > kFontWaitSeconds)) {
            drawn_ = true;
            if (!storageKept_) VeyraEngine::Toast::MakeText(NotKeptMessage(), VeyraEngine::Toast::LENGHT_LONG);
            if (g_replayFault)
                VeyraEngine::Toast::MakeText(FaultForPlayer(*g_replayFault), VeyraEngine::Toast::LENGHT_LONG);
            engine::WebPage::FirstFrameDrawn();
            engine::WebFiles::FetchLate();  // the sounds, now that the menu shows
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
    // The held first frame's texts, one a task; the frames wait meanwhile, and the next one is shown.
    void WarmTexts() {
        warming_ = true;
        engine::WebPage::Yield([this] {
            const double start = engine::WebPage::NowSeconds();
            const bool more = canvas_.WarmNext();
            engine::WebPage::Measure("wibblo: text", start);
            if (more) return WarmTexts();
            warming_ = false;
        });
    }

    // The page around the canvas takes the game's background colour and language.
    void FollowGame() {
        if (const engine::Camera* camera = engine::Camera::main())
            engine::WebPage::FollowBackground(camera->backgroundColor());
        using VeyraEngine::Localization::QELLocalization;
        if (QELLocalization::IsInitialized())
            engine::WebPage::FollowLanguage(VeyraEngine::Localization::ToString(QELLocalization::CurrentLanguage()));
    }

    void End() {
        if (ended_) return;
        const bool quit = session_.world().quitRequested();
        state_ = session_.State().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        ended_ = true;
        engine::WebPage::StopAnimationFrames();
        session_.Finish();
        engine::WebStorage::SaveIfChanged();
        if (quit) engine::WebPage::Leave();
    }

    Options options_;
    Session session_;
    TextsFirst& canvas_;
    engine::SdlEventPump events_{engine::SdlEventPump::Lifecycle::Page};
    bool storageKept_;
    bool warming_ = false;
    double last_ = 0;
    double fontWait_ = 0;
    bool drawn_ = false;
    bool ended_ = false;
    int frames_ = 0;
    std::string state_;
};

// A replay from the page's link, watched in the page: a tap pauses it (or, once it has ended, goes on
// to the game), keys as in a window.
class WebReplayRun {
public:
    WebReplayRun(Replay replay, ReplayPlayer::Setup setup)
        : viewer_(std::move(replay), std::move(setup), engine::WebPage::Address()) {}

    bool Start() {
        std::string error;
        if (viewer_.Start(error)) return true;
        std::fprintf(stderr, "wibblo: %s\n", error.c_str());
        return false;
    }

    void Frame() {
        events_.Pump(false, [&](const engine::InputEvent& event) { Deliver(event); });
        const double now = engine::WebPage::NowSeconds();
        const double real = last_ > 0 ? std::min(now - last_, kMaxFrameSeconds) : Session::kHeadlessFrameSeconds;
        last_ = now;
        viewer_.Display(engine::Screen::width(), engine::Screen::height());
        viewer_.Frame(real);
        engine::WebPage::EndFrame();
        if (!drawn_) {
            drawn_ = true;
            engine::WebPage::FirstFrameDrawn();
        }
        if (viewer_.left()) engine::WebPage::ReloadWithoutFragment();
    }

    void Deliver(const engine::InputEvent& event) {
        viewer_.Display(engine::Screen::width(), engine::Screen::height());
        viewer_.Deliver(event);
    }

    std::string State() { return nlohmann::json{{"replay", viewer_.State()}}.dump(); }

private:
    ReplayViewer viewer_;
    engine::SdlEventPump events_{engine::SdlEventPump::Lifecycle::Page};
    double last_ = 0;
    bool drawn_ = false;
};

std::unique_ptr<WebRun> g_run;
std::unique_ptr<WebReplayRun> g_replay;

// The templates under `assets`/templates by resource path ("templates/shell/RatePanel"), sorted.
std::vector<std::string> TemplatesIn(const std::string& assets) {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    std::error_code error;
    const fs::path root = fs::path(assets);
    for (fs::recursive_directory_iterator it(root / "templates", error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() != ".json") continue;
        found.push_back(fs::path(it->path()).replace_extension().lexically_relative(root).generic_string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Reads the templates into the world's cache one a task, then runs `then`: the scene copies them
// instead of reading them all in its own, long, task.
void ReadTemplates(std::vector<std::string> left, std::function<void()> then) {
    if (left.empty()) return then();
    engine::WebPage::Yield([left = std::move(left), then = std::move(then)]() mutable {
        const double start = engine::WebPage::NowSeconds();
        engine::Resources::LoadTemplate(left.back());
        left.pop_back();
        engine::WebPage::Measure("wibblo: template", start);
        ReadTemplates(std::move(left), std::move(then));
    });
}

void AnimationFrame() { g_run->Frame(); }
void CannotStart() { std::fprintf(stderr, "wibblo: the game cannot start on this page\n"); }
// The canvas could not be set up: on a page that means no WebGL, which the page says in words.
void CannotDraw() {
    engine::WebPage::CannotDraw();
    CannotStart();
}

// A step of making the canvas (the window, its graphics context, the shapes' picture), a task each.
void CanvasStep(std::function<void()> step) {
    engine::WebPage::Yield([step = std::move(step)] {
        const double start = engine::WebPage::NowSeconds();
        step();
        engine::WebPage::Measure("wibblo: canvas", start);
    });
}

void StartApp(const Options& options, bool storageKept, std::unique_ptr<engine::WindowBackend> canvas);

bool StartWebReplay(const Options& options, Replay replay) {
    auto canvas = engine::WindowBackend::Create(WindowOptionsFor(options));
    if (!canvas) {
        engine::WebPage::CannotDraw();
        return false;
    }
    ReplayPlayer::Setup setup;
    setup.assetsDir = options.assetsDir;
    setup.render = std::move(canvas);
    setup.share = std::make_unique<engine::WebShare>();
    setup.audio = std::make_unique<engine::MixerAudioBackend>(kAudioBufferFrames);
    g_replay = std::make_unique<WebReplayRun>(std::move(replay), std::move(setup));
    engine::WebPage::ExposeState([] { return g_replay->State(); });
    if (!g_replay->Start()) return false;
    engine::WebPage::Listen([](const engine::InputEvent& e) { g_replay->Deliver(e); });
    engine::WebPage::RunEachAnimationFrame([] { g_replay->Frame(); });
    return true;
}
}  // namespace

// Each step of the start-up is a task of its own, so the page answers between them (a phone's
// browser counts a long task as the page hanging): the canvas in three, the app around the game,
// its templates one by one, the scene, the first frame's texts one by one, then the frames.
void StartWebRun(const Options& options, bool storageKept) {
    if (!options.replay.empty()) {
        DecodedReplay decoded = LoadReplay(options.replay);
        if (decoded.replay) {
            if (!StartWebReplay(options, std::move(*decoded.replay))) CannotStart();
            return;
        }
        // Nothing of it plays: the game starts and says why once its language is chosen.
        std::fprintf(stderr, "wibblo: %s\n", DescribeFault(decoded).c_str());
        g_replayFault = decoded.fault;
    }
    engine::WindowBackend::CreateInSteps(WindowOptionsFor(options), CanvasStep,
                                         [options, storageKept](std::unique_ptr<engine::WindowBackend> canvas) {
                                             if (!canvas) return CannotDraw();
                                             StartApp(options, storageKept, std::move(canvas));
                                         });
}

namespace {
void StartApp(const Options& options, bool storageKept, std::unique_ptr<engine::WindowBackend> made) {
    engine::WebPage::Yield([options, storageKept,
                            canvas = std::make_shared<std::unique_ptr<engine::WindowBackend>>(std::move(made))] {
        const double app = engine::WebPage::NowSeconds();
        Backends backends;
        auto textsFirst = std::make_unique<TextsFirst>(std::move(*canvas));
        TextsFirst& shown = *textsFirst;
        backends.render = std::move(textsFirst);
        backends.audio = std::make_unique<engine::MixerAudioBackend>(kAudioBufferFrames);
        backends.window = true;
        backends.platform = std::make_unique<engine::WebPlatform>(options.dataDir);
        backends.share = std::make_unique<engine::WebShare>();
        backends.haptics = std::make_unique<engine::WebHaptics>();
        backends.replaySite = engine::WebPage::Address();
        g_run = std::make_unique<WebRun>(options, std::move(backends), shown, storageKept);
        // Other tabs may have stored settings since this one read them: a save merges with the
        // stored file, which the storage reads in under the tabs' lock before it lets the save run.
        if (auto* settings = dynamic_cast<engine::FilePrefsStore*>(&g_run->world().prefs()); settings && storageKept) {
            settings->HoldSaves([] { engine::WebStorage::MarkChanged(); });
            engine::WebStorage::MergeBeforeWriting([settings] { settings->SaveHeld(); });
        }
        engine::WebStorage::OnWriteRefused(
            [] { VeyraEngine::Toast::MakeText(NotKeptMessage(), VeyraEngine::Toast::LENGHT_LONG); });
        engine::WebPage::Measure("wibblo: app", app);

        ReadTemplates(TemplatesIn(g_run->world().assetsDir()), [] {
            const double scene = engine::WebPage::NowSeconds();
            if (!g_run->Start()) return CannotStart();
            engine::WebPage::Measure("wibblo: scene", scene);
            engine::WebPage::ExposeState([] { return g_run->State(); });
            engine::WebPage::Listen([](const engine::InputEvent& e) { g_run->Deliver(e); });
            // The first frame comes with the next animation frame, a task of its own.
            engine::WebPage::RunEachAnimationFrame(AnimationFrame);
        });
    });
}
}  // namespace

}  // namespace wibblo
