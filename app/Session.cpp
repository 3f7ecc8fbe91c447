#include "app/Session.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/Borrowed.h"
#include "app/FontCheck.h"
#include "app/GameProbe.h"
#include "app/HouseAdPanel.h"
#include "app/ReplayPlayer.h"
#include "app/ReplaySource.h"
#include "app/SettingsMerge.h"
#include "app/StateDump.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/platform_desktop/DesktopPlatform.h"
#include "engine/backends/plugins_desktop/DesktopPlugins.h"
#include "engine/backends/render_window/WindowBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/files/FileWriter.h"
#include "engine/files/OutputFile.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/plugins/Plugins.h"
#include "engine/prefs/FilePrefsStore.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "framework/localization/Language.h"
#include "framework/localization/QELLocalization.h"
#include "framework/ui/Toast.h"
#include "game/FindFirst.h"
#include "game/GameManager.h"
#include "game/LongChain.h"
#include "game/SoundButton.h"
#include "game/Util.h"
#include "shell/ScoreBook.h"

namespace wibblo {

namespace {
constexpr double kAdLoadSeconds = 2.0;
constexpr float kFontToastSeconds = 20;  // over the menu, long enough to read and note the package

// The remainder keeps the seed below 10^9, at most nine digits to hand back to --seed.
std::uint64_t SeedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) %
           1000000000ULL;
}
}  // namespace

Session::Session(const Options& options, std::vector<ScriptEvent> script, Backends backends)
    : options_(options),
      seed_(options.seed.value_or(SeedFromClock())),
      script_(std::move(script)),
      tracker_((options.headless || options.autoplay) && !options.quiet),
      screenshots_(options.screenshot, options.screenshotEvery, options.screenshotDir),
      frameLimit_(options.frames),
      gameLimit_(options.games),
      window_(backends.window),
      fontsToCheck_(backends.checkFonts),
      shelf_(options.dataDir),
      replaySite_(backends.replaySite.empty() ? kReplaySite : backends.replaySite) {
    // Both generators: the engine's (theme colour, ads) and the game's own (spawns, kinds).
    engine::Random::InitState(seed_);
    Zelvo::Wibblo::Util::Seed(seed_);

    if (!backends.window) {
        engine::Screen::SetSize(options.width, options.height);
        engine::Screen::SetPixelsPerPoint(options.pixelRatio);
        // A headless run always ends: after its games (autoplay), else soon after its script.
        if (!frameLimit_ && options.autoplay) {
            if (!gameLimit_) gameLimit_ = kDefaultAutoplayGames;
            stopAt_ = std::max<long>(*gameLimit_, 1) * kMaxFramesPerGame;
        } else if (!frameLimit_) {
            stopAt_ = script_.lastFrame() + kIdleFramesAfterScript;
        }
    }

    engine::WorldConfig config;
    config.assetsDir = assetsDir();
    config.dataDir = options.dataDir;
    config.prefs = std::make_unique<engine::FilePrefsStore>(options.dataDir + "/settings.json", SettingsMergeRules());
    config.platform = backends.platform ? std::move(backends.platform)
                                        : std::make_unique<engine::DesktopPlatform>(options.dataDir, backends.window);
    world_ = std::make_unique<engine::World>(std::move(config));

    const double adCloseAfter =
        backends.adCloseAfter > 0 ? backends.adCloseAfter : (options.autoplay ? kAutoplayAdSeconds : 0);
    engine::InstallDesktopPlugins(options.dataDir, {kAdLoadSeconds, adCloseAfter}, std::move(backends.reminders));
    if (backends.share) engine::Plugins::Install(std::move(backends.share));
    if (backends.audio) world_->GetSystem<engine::AudioSystem>().UseBackend(std::move(backends.audio));
    if (backends.haptics) world_->GetSystem<engine::Haptics>().UseBackend(std::move(backends.haptics));
    // The render system builds the frame's draw list even with no backend: screenshots draw it.
    auto& render = world_->GetSystem<engine::RenderSystem>();
    if (backends.render) render.SetBackend(std::move(backends.render));
    world_->GetSystem<engine::UiSystem>();
    adPanel_ = &world_->GetSystem<HouseAdPanel>();
    world_->sceneLoaded().Add([this](engine::Scene&) { WatchForGameStart(); });
    world_->GetSystem<Zelvo::Plus::KeptGames>().Use(
        {[this](Zelvo::Plus::KeptGames::Game game) { return Kept(game); },
         [this](Zelvo::Plus::KeptGames::Game game) { watchWanted_ = game; }});
}

// Defined here because destroying world_ needs the complete engine::World type.
Session::~Session() = default;

std::string Session::assetsDir() const { return options_.assetsDir.empty() ? WIBBLO_ASSETS_DIR : options_.assetsDir; }

// Does not stop anything by itself: done() sees the flag, and Finish turns it into the exit code.
// Several failures are each printed.
void Session::Fail(const std::string& message) {
    std::fprintf(stderr, "wibblo: %s\n", message.c_str());
    failed_ = true;
}

bool Session::Start() {
    std::string error;
    if (!screenshots_.Prepare(error)) {
        Fail(error);
        return false;
    }
    if (world_->buildScenes().empty() || !world_->LoadSceneNow(world_->buildScenes().front())) {
        Fail("no playable scene in " + assetsDir() + "/scenes (build.json lists them)");
        return false;
    }
    StopOnUnresolvedReference();
    if (!options_.seed && options_.headless)
        std::fprintf(stderr, "wibblo: playing with --seed %llu\n", static_cast<unsigned long long>(seed_));
    return true;
}

bool Session::paused() const { return world_->paused(); }

void Session::SetAppPaused(bool paused) {
    // A repeated pause or resume must not start another audio frame.
    if (world_->paused() == paused) return;
    world_->SetPaused(paused);
    // No frame runs while in the background: the sounds must follow now.
    world_->GetSystem<engine::AudioSystem>().BeginFrame(*world_);
}

void Session::WatchForGameStart() {
    auto* gm = Zelvo::Wibblo::FindFirst<Zelvo::Wibblo::GameManager>();
    if (!gm) return;
    gm->gameStarting.Add([this] { startedWith_ = TakeGameDraws(*world_); });
}

void Session::KeepReplay(const Replay& replay) {
    // The book already holds the game: the game over recorded it before this frame ended.
    std::string error;
    if (!shelf_.Keep(replay, Zelvo::Plus::ScoreBook::Top(), Zelvo::Plus::ScoreBook::Today(), &error))
        engine::Debug::LogWarning("the game's replay was not kept: " + error);
    if (onReplay_) onReplay_(replay);
}

bool Session::Kept(Zelvo::Plus::KeptGames::Game game) const {
    if (game.last) return recorder_.last().has_value();
    return shelf_.ForRow(Zelvo::Plus::ScoreBook::Top(), game.row).replay.has_value();
}

void Session::StartWatching(Zelvo::Plus::KeptGames::Game game) {
    std::optional<Replay> replay;
    if (game.last) {
        replay = recorder_.last();
    } else {
        DecodedReplay kept = shelf_.ForRow(Zelvo::Plus::ScoreBook::Top(), game.row);
        if (!kept.replay) return engine::Debug::LogWarning("the kept game cannot be watched: " + DescribeFault(kept));
        replay = std::move(kept.replay);
    }
    if (!replay) return;
    ReplayPlayer::Setup setup;
    setup.assetsDir = assetsDir();
    using VeyraEngine::Localization::QELLocalization;
    if (QELLocalization::IsInitialized())
        setup.language = VeyraEngine::Localization::ToString(QELLocalization::CurrentLanguage());
    setup.muted = Zelvo::Wibblo::SoundButton::Muted();
    if (engine::RenderBackend* screen = world_->GetSystem<engine::RenderSystem>().backend())
        setup.render = std::make_unique<BorrowedRender>(*screen);
    setup.audio = std::make_unique<BorrowedAudio>(world_->GetSystem<engine::AudioSystem>().backend());
    setup.share = std::make_unique<BorrowedShare>(engine::Plugins::share());
    auto viewer = std::make_unique<ReplayViewer>(std::move(*replay), std::move(setup), replaySite_);
    viewer->Display(engine::Screen::width(), engine::Screen::height());
    std::string error;
    if (!viewer->Start(error)) return engine::Debug::LogWarning("the kept game cannot be watched: " + error);
    // The press that asked for it is over; the UI takes the next one afresh.
    world_->GetSystem<engine::UiSystem>().PointerCancel();
    watching_ = std::move(viewer);
}

void Session::WatchingFrame(double realDeltaSeconds) {
    const auto find = [this](std::string_view name) -> std::optional<engine::Rect> {
        for (ReplayControl c : kReplayControls)
            if (ReplayControlName(c) == name) return watching_->ControlOnDisplay(c);
        return std::nullopt;
    };
    for (const engine::InputEvent& e : script_.EventsFor(frame_, find, engine::Screen::height())) Deliver(e);
    if (!watching_) return;
    watching_->Display(engine::Screen::width(), engine::Screen::height());
    watching_->Frame(realDeltaSeconds);
    if (!watching_->left()) return;
    // Back where the player was: nothing of this run's world moved meanwhile.
    watching_.reset();
}

int Session::TakeTicks(double realDeltaSeconds) {
    if (!(realDeltaSeconds > 0)) realDeltaSeconds = 0;
    tickCarry_ += std::min(realDeltaSeconds, 60.0) * kTicksPerSecond;
    const int ticks = static_cast<int>(std::min(std::floor(tickCarry_ + 0.5), 65535.0));
    tickCarry_ = std::clamp(tickCarry_ - ticks, -1.0, 1.0);
    return ticks;
}

void Session::Deliver(engine::InputEvent event) {
    // The game reads the pointer in whole points: what a replay holds, exactly.
    if (engine::IsPointerEvent(event)) {
        const float ppp = recorder_.recording() ? recorder_.pixelsPerPoint() : engine::Screen::pixelsPerPoint();
        event.position = {FromReplayPoints(ToReplayPoints(event.position.x, ppp), ppp),
                          FromReplayPoints(ToReplayPoints(event.position.y, ppp), ppp)};
    }
    switch (event.type) {
        case engine::InputEventType::Pause:
            SetAppPaused(true);
            return;
        case engine::InputEventType::Resume:
            SetAppPaused(false);
            return;
        case engine::InputEventType::Quit:
            world_->RequestQuit();
            return;
        case engine::InputEventType::Resize:
            // The display a watched replay is fitted into follows at once; the world takes it as it runs.
            if (watching_) engine::Screen::SetSize(event.width, event.height);
            break;
        default:
            break;
    }
    if (watching_ && event.type != engine::InputEventType::Resize) return watching_->Deliver(event);
    if (adPanel_->Takes(event)) return;
    world_->GetSystem<engine::InputSystem>().Queue(event);
}

void Session::Frame(double realDeltaSeconds) {
    ++frame_;
    if (watching_) {
        WatchingFrame(realDeltaSeconds);
        // A drawn screen's last picture is the replay's, with its controls.
        if (!screenshots_.AfterFrame(*world_, frame_)) Fail(screenshots_.error());
        return;
    }
    auto& ui = world_->GetSystem<engine::UiSystem>();
    for (const engine::InputEvent& e : script_.EventsFor(frame_, ui, engine::Screen::height())) Deliver(e);
    // The built-in player starts no game past the run's last: the menu then settles on its scores.
    const bool lastGameOver = gameLimit_ && tracker_.finished() >= *gameLimit_;
    if (options_.autoplay && !world_->paused() && !lastGameOver) {
        ProbeGame(*world_, view_);
        for (const engine::InputEvent& e : player_.EventsFor(view_, ui)) Deliver(e);
    }
    if (!world_->paused()) {
        const int ticks = TakeTicks(realDeltaSeconds);
        auto& input = world_->GetSystem<engine::InputSystem>();
        before_.clock = world_->clock();
        before_.pointer = input.mousePosition();
        before_.held = input.mouseButton(0);
        before_.width = engine::Screen::width();
        before_.height = engine::Screen::height();
        before_.pixelsPerPoint = engine::Screen::pixelsPerPoint();
        world_->Frame(TicksToSeconds(ticks));
        if (startedWith_) recorder_.Begin(before_, *startedWith_);
        startedWith_.reset();
        recorder_.Frame(ticks, input, engine::Screen::width(), engine::Screen::height());
    }
    if (options_.chain > 0 && !chainStarted_) StartLongChainOnce();
    if (fontsToCheck_) CheckFontsOnce();
    ProbeGame(*world_, view_);
    const int finishedBefore = tracker_.finished();
    tracker_.Update(view_);
    if (tracker_.finished() > finishedBefore) {
        recorder_.Finish(view_.point, static_cast<int>(view_.chain.size()));
        if (recorder_.last()) KeepReplay(*recorder_.last());
    }
    if (!screenshots_.AfterFrame(*world_, frame_)) Fail(screenshots_.error());
    StopOnUnresolvedReference();
    if (auto wanted = std::exchange(watchWanted_, std::nullopt)) StartWatching(*wanted);
}

// A game missing one of its objects cannot finish: a headless run says why at once instead of
// playing on to its frame cap. A window plays on with what was built.
void Session::StopOnUnresolvedReference() {
    const auto& unresolved = world_->resources().unresolvedReferences;
    if (!options_.headless || failed_ || unresolved.empty()) return;
    Fail("the assets refer to what is not there, so the run stops: " + unresolved.front());
}

void Session::StartLongChainOnce() {
    Zelvo::Wibblo::GameManager* gm = Zelvo::Wibblo::FindFirst<Zelvo::Wibblo::GameManager>();
    // The manager may not exist yet; the next frame tries again. Once it is found there is a
    // single attempt, because the flag is set before the start.
    if (!gm) return;
    chainStarted_ = true;
    if (!Zelvo::Wibblo::StartWithLongChain(*gm, options_.chain)) Fail("the game could not make its chain for --chain");
}

void Session::CheckFontsOnce() {
    // The language is chosen in the first frame's Start, from the stored choice or the device's.
    if (!VeyraEngine::Localization::QELLocalization::IsInitialized()) return;
    fontsToCheck_ = false;
    const auto missing = FindMissingFonts();
    if (!missing) return;
    if (!window_) return Fail(missing->Message());
    std::fprintf(stderr, "wibblo: %s\n", missing->Message().c_str());
    // Short, and in English: the fonts that are there more likely draw it than the player's language.
    VeyraEngine::Toast::MakeText("Missing fonts for " + missing->language + ": install " + missing->packages,
                                 kFontToastSeconds, VeyraEngine::Toast::Position::Center);
}

nlohmann::json Session::State() {
    nlohmann::json state = DumpState(*world_, ProbeGame(*world_), frame_, tracker_);
    if (watching_) state["watching"] = watching_->State();
    // The last finished game as a link's fragment would carry it.
    if (recorder_.last()) state["last_replay"] = ReplayFragment(EncodeReplay(*recorder_.last()));
    return state;
}

bool Session::done() const {
    if (failed_ || world_->quitRequested()) return true;
    if (frameLimit_ && frame_ >= *frameLimit_) return true;
    if (stopAt_ && frame_ >= *stopAt_) return true;
    // The last game is over once its ending has run and the menu is back, showing the stored
    // scores (so the run's state and screenshot agree with the scores it printed).
    if (gameLimit_ && tracker_.finished() >= *gameLimit_ && tracker_.phase() == GamePhase::Menu &&
        tracker_.framesInPhase() >= kMenuSettleFrames && view_.menuShowsScores)
        return true;
    return false;
}

int Session::Finish() {
    if (!frameLimit_ && gameLimit_ && tracker_.finished() < *gameLimit_ && !world_->quitRequested() && !failed_)
        Fail("the run stopped before " + std::to_string(*gameLimit_) + " games were finished");
    watching_.reset();
    world_->Quit();
    // Play went on when a save failed; the run's exit tells whether its scores are stored.
    if (options_.headless && !world_->prefs().lastSaveError().empty()) Fail(world_->prefs().lastSaveError());
    if (!options_.stateOut.empty()) {
        std::string error;
        if (!WriteState(options_.stateOut, State(), error)) Fail(error);
    }
    if (!screenshots_.Finish(*world_)) Fail(screenshots_.error());
    if (!options_.replayOut.empty()) {
        std::string error;
        if (!recorder_.last()) Fail("no game was finished, so there is no replay for --replay-out");
        else if (!engine::OutputFile::Write(options_.replayOut, EncodeReplay(*recorder_.last()), error))
            Fail("cannot write the replay " + options_.replayOut + ": " + error);
    }
    return failed_ ? 1 : 0;
}

engine::WindowOptions WindowOptionsFor(const Options& options) {
    engine::WindowOptions window;
    window.title = "Wibblo";
    window.width = options.width;
    window.height = options.height;
    return window;
}

}  // namespace wibblo
