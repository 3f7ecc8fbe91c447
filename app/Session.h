#pragma once
// One run of the game, windowed or headless: builds the world with the backends the loop chose,
// feeds it the script's, the player's or the window's input, runs it one app frame at a time, and
// at the end saves the settings and writes the state file and the last picture.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "app/Autoplay.h"
#include "app/GameTracker.h"
#include "app/InputScript.h"
#include "app/Options.h"
#include "app/ReplayRecorder.h"
#include "app/ReplayShelf.h"
#include "app/ReplayViewer.h"
#include "app/Screenshots.h"
#include "app/ScriptFeed.h"
#include "engine/audio/AudioBackend.h"
#include "engine/backends/plugins_desktop/DesktopNotifications.h"
#include "engine/haptics/HapticsBackend.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Platform.h"
#include "engine/plugins/SharePlugin.h"
#include "engine/render/RenderBackend.h"
#include "shell/KeptGames.h"

namespace engine {
class World;
struct WindowOptions;
}  // namespace engine

namespace wibblo {

class HouseAdPanel;

struct Backends {
    std::unique_ptr<engine::RenderBackend> render;    // nullptr: nothing is drawn (the list still is)
    std::unique_ptr<engine::AudioBackend> audio;      // nullptr: sounds are recorded
    bool window = false;                              // links go to the desktop's opener; no run limits by default
    double adCloseAfter = 0;                          // > 0: the house ad closes by itself after this many seconds
                                                      // (0: only an autoplay run's does, after kAutoplayAdSeconds)
    std::unique_ptr<engine::Platform> platform;       // nullptr: the desktop's
    std::unique_ptr<engine::SharePlugin> share;       // nullptr: the desktop's
    std::unique_ptr<engine::HapticsBackend> haptics;  // nullptr: pulses are recorded
    engine::DesktopNotificationsSettings reminders;   // default: kept in the schedule file only
    bool checkFonts = false;  // the desktop's: once the language is chosen, say which fonts are missing
    std::string replaySite;   // where a watched replay's shared link points; empty: kReplaySite
};

class Session {
public:
    static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
    static constexpr double kAutoplayAdSeconds = 3.0;  // nobody closes the house ad of a demo in a window
    static constexpr long kDefaultAutoplayGames = 3;
    static constexpr long kIdleFramesAfterScript = 600;      // a headless run ends 10 s after its script
    static constexpr long kMaxFramesPerGame = 10 * 60 * 60;  // a headless game stuck this long is an error
    static constexpr long kMenuSettleFrames = 30;            // after the last game, the menu shows this long

    Session(const Options& options, std::vector<ScriptEvent> script, Backends backends);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Loads the first scene of the build list; false (with a message) when there is none.
    bool Start();
    // A window's or script's event: pause, resume and quit act at once; the house ad takes presses.
    void Deliver(engine::InputEvent event);
    // One app frame: this frame's script and autoplay input, then a world frame unless paused.
    void Frame(double realDeltaSeconds);
    // The run's limits are reached or the app was asked to quit.
    bool done() const;
    bool paused() const;
    // The settings saved, the state file and the last picture written; the exit code.
    int Finish();
    // The game as --state-out writes it.
    nlohmann::json State();

    engine::World& world() { return *world_; }
    long frame() const { return frame_; }
    const GameTracker& games() const { return tracker_; }
    bool autoplay() const { return options_.autoplay; }
    // The seed of every random draw of this run (the one given, or one picked from the clock).
    std::uint64_t seed() const { return seed_; }
    // The last finished game, ready to be played again.
    const std::optional<Replay>& lastReplay() const { return recorder_.last(); }
    // Called with each finished game's replay, once it is kept.
    void OnReplay(std::function<void(const Replay&)> kept) { onReplay_ = std::move(kept); }
    // A kept game is being watched (from the menu or the scores panel): this run's world waits,
    // untouched, until the player leaves it.
    ReplayViewer* watching() { return watching_.get(); }

private:
    void SetAppPaused(bool paused);
    // --chain: once the game's controller is there, its game starts with the long chain.
    void StartLongChainOnce();
    void Fail(const std::string& message);
    // A window shows the message over the menu; a headless run ends with it.
    void CheckFontsOnce();
    void StopOnUnresolvedReference();
    // A scene has loaded: its game is recorded as it starts.
    void WatchForGameStart();
    // A finished game's replay goes to the data folder (and to whoever asked for it).
    void KeepReplay(const Replay& replay);
    // The frame's real delta as whole ticks, the rest carried to the next frame.
    int TakeTicks(double realDeltaSeconds);
    // The options' folder; the checkout's when none was given (tests build sessions directly).
    std::string assetsDir() const;
    // The watch buttons' answers: whether a game is kept and whole, and the wish to watch it.
    bool Kept(Zelvo::Plus::KeptGames::Game game) const;
    // Watching starts after the frame that asked for it, in a world of its own that draws in this
    // run's screen, plays through its sound and shares through its share plugin.
    void StartWatching(Zelvo::Plus::KeptGames::Game game);
    void WatchingFrame(double realDeltaSeconds);

    Options options_;
    std::uint64_t seed_ = 0;
    std::unique_ptr<engine::World> world_;
    HouseAdPanel* adPanel_ = nullptr;
    ScriptFeed script_;
    Autoplay player_;
    GameTracker tracker_;
    GameView view_;  // probed twice a frame, kept for its storage
    Screenshots screenshots_;
    std::optional<long> frameLimit_, gameLimit_;
    std::optional<long> stopAt_;  // headless: the end when no limit was given, or a safety stop
    long frame_ = 0;
    bool failed_ = false;
    bool chainStarted_ = false;
    bool window_ = false;
    bool fontsToCheck_ = false;
    ReplayRecorder recorder_;
    ReplayShelf shelf_;
    ReplayRecorder::Before before_;         // the world as the current frame began
    std::optional<GameDraws> startedWith_;  // a game started this frame, its generators then
    double tickCarry_ = 0;
    std::function<void(const Replay&)> onReplay_;
    std::string replaySite_;
    std::optional<Zelvo::Plus::KeptGames::Game> watchWanted_;
    std::unique_ptr<ReplayViewer> watching_;  // last: it goes before the world it borrows from
};

// The game's window (or the page's canvas) for these options.
engine::WindowOptions WindowOptionsFor(const Options& options);

}  // namespace wibblo
