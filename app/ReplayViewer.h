#pragma once
// Watching a replay: it plays at real speed in the game's own scene with a "Replay" mark, can be
// paused, sped up twice and left, and ends on its score. The window and the page drive it alike.
#include <memory>
#include <string>

#include "app/ReplayPlayer.h"
#include "engine/input/InputEvent.h"

namespace wibblo {

// The served site's address on the desktop (./run --web), where its shared links point.
inline constexpr const char* kReplaySite = "http://127.0.0.1:8080/";

class ReplayViewer {
public:
    // `site`: the address a shared link starts with.
    ReplayViewer(Replay replay, ReplayPlayer::Setup setup, std::string site = kReplaySite);

    bool Start(std::string& error);
    // The viewer's own keys (space pauses, 2 doubles the speed, escape leaves); the player's
    // pointer has no say in a recorded game.
    void Deliver(const engine::InputEvent& event);
    // Plays the recorded frames that `realSeconds` of watching have made due.
    void Frame(double realSeconds);

    void TogglePause() { paused_ = !paused_; }
    void ToggleSpeed() { speed_ = speed_ == 1 ? 2 : 1; }
    void Leave() { left_ = true; }
    // Sends the replay's link (`site` and its #replay= fragment) through the share plugin: a
    // second share, beside the game's own share text.
    void Share(const std::string& site);
    bool paused() const { return paused_; }
    int speed() const { return speed_; }
    bool left() const { return left_; }
    // The game has ended, or every recorded frame is played (a replay that never ends its game).
    bool over() const { return player_.over() || !player_.playing(); }
    ReplayPlayer& player() { return player_; }

private:
    ReplayPlayer player_;
    double owed_ = 0;  // seconds of the recording due but not yet played
    std::string site_;
    int speed_ = 1;
    bool paused_ = false;
    bool left_ = false;
};

}  // namespace wibblo
