#pragma once
// Plays a Replay again in a world of its own: its stored settings are a
// throwaway copy in memory and its plugins the recording ones, so nothing it
// plays reaches the player's scores, counters, analytics, ads pacing or
// prompts. The screen takes the replay's size while it plays.
#include <functional>
#include <memory>
#include <string>

#include "app/GameProbe.h"
#include "app/Replay.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/WorldStatics.h"
#include "engine/plugins/SharePlugin.h"
#include "engine/render/RenderBackend.h"

namespace engine {
class World;
}  // namespace engine

namespace wibblo {

class ReplayPlayer {
public:
    struct Setup {
        std::string assetsDir;                          // empty: the app's own
        std::string language;                           // the player's, for the texts; empty: the device's
        std::unique_ptr<engine::RenderBackend> render;  // nullptr: nothing is drawn
        std::unique_ptr<engine::SharePlugin> share;     // how a link is shared; nullptr: recorded
        std::unique_ptr<engine::AudioBackend> audio;    // where its sounds go; nullptr: recorded
        bool muted = false;                             // the player's sound switch is off
    };

    ReplayPlayer(Replay replay, Setup setup);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // Loads the game's scene with the recorded clock; false, with the reason,
    // when it cannot.
    bool Start(std::string& error);
    // Plays the next recorded frame; false when every frame is played.
    bool Step();
    // The recorded game has ended: its score and chain are final.
    bool over() const { return over_; }
    bool playing() const { return next_ < replay_.frames.size(); }
    // The index of the frame Step plays next.
    std::size_t next() const { return next_; }
    const GameView& game() const { return view_; }
    const Replay& replay() const { return replay_; }
    engine::World& world() { return *world_; }
    // Runs `fn` with the player's world current and its globals in place (see Own).
    void Within(const std::function<void()>& fn);

private:
    void QueuePointer(const ReplayFrame& frame);
    // While the player's world runs (starts, plays a frame, goes), the process's globals are the
    // player's own: the generators, the published instances and events (WorldStatics), the current
    // world and the screen; the app's are back after.
    class Own;

    Replay replay_;
    Setup setup_;
    engine::WorldStatics::Set statics_;
    std::unique_ptr<engine::World> world_;
    GameView view_;
    std::size_t next_ = 0, nextResize_ = 0;
    bool held_ = false;
    bool over_ = false;
    std::int16_t x_ = 0, y_ = 0;
    int width_ = 0, height_ = 0;  // the recorded screen as the game stands
    engine::RandomGenerator::State engineDraws_,
        gameDraws_;  // the player's own, between frames
};

// Every generator a game draws from, as they stand now in `world`, and put
// back.
GameDraws TakeGameDraws(engine::World& world);
void PutGameDraws(engine::World& world, const GameDraws& draws);

// Plays `replay` headless to its end: the game as it ended (found false when it
// never ended).
GameView PlayToEnd(const Replay& replay, const std::string& assetsDir);

}  // namespace wibblo
