#pragma once
// Watching a replay: it plays at real speed in the game's own scene with a "Replay" mark, can be
// paused, sped up twice, muted and left, and ends on its score. A keyboard has its keys; a finger
// has the row of controls the overlay draws (ReplayOverlay.h). The window, the page and a session
// watching from its menu drive it alike.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/ReplayOverlay.h"
#include "app/ReplayPlayer.h"
#include "engine/input/InputEvent.h"

namespace wibblo {

// The served site's address on the desktop (./run --web), where its shared links point.
inline constexpr const char* kReplaySite = "http://127.0.0.1:8080/";

class ReplayViewer {
public:
    // `site`: the address a shared link starts with. The setup's screen is drawn through the overlay.
    ReplayViewer(Replay replay, ReplayPlayer::Setup setup, std::string site = kReplaySite);

    bool Start(std::string& error);
    // The viewer's own keys (space pauses, 2 doubles the speed, M mutes, S shares, escape or back
    // leaves) and the finger on its controls; a tap elsewhere pauses, or once the game has ended,
    // leaves. Pointer positions are the display's (y up), which shows the replay's screen scaled to
    // fit, centred. Nothing of it reaches the recorded game.
    void Deliver(const engine::InputEvent& event);
    // Plays the recorded frames that `realSeconds` of watching have made due.
    void Frame(double realSeconds);

    void Press(ReplayControl control);
    void TogglePause();
    void ToggleSpeed();
    void ToggleSound();
    void Leave() { left_ = true; }
    // Sends the replay's link (`site` and its #replay= fragment) through the share plugin: a
    // second share, beside the game's own share text.
    void Share(const std::string& site);
    bool paused() const { return look_.paused; }
    int speed() const { return look_.doubled ? 2 : 1; }
    bool muted() const { return look_.muted; }
    bool left() const { return left_; }
    // The window was closed while watching.
    bool quitAsked() const { return quit_; }
    // The game has ended, or every recorded frame is played (a replay that never ends its game).
    bool over() const { return player_.over() || !player_.playing(); }
    ReplayPlayer& player() { return player_; }

    // The display's size in pixels (the replay's screen is fitted into it); 0: the replay's own.
    void Display(int width, int height);
    // Where a control is on the display (pixels, y down), as laid out last.
    engine::Rect ControlOnDisplay(ReplayControl control) const;
    // For state reports: the frame, the game, the look and the controls on the display.
    nlohmann::json State() const;

private:
    struct Letterbox {
        float scale, left, top, height;  // height: the display's, for turning y up to y down
    };
    Letterbox Fit() const;
    void Repaint();
    engine::Vector2 ToReplay(engine::Vector2 displayYUp) const;

    ReplayLook look_;
    ReplayOverlay* overlay_ = nullptr;  // the player's world's screen owns it
    ReplayPlayer player_;
    double owed_ = 0;  // seconds of the recording due but not yet played
    std::string site_;
    int displayWidth_ = 0, displayHeight_ = 0;
    bool left_ = false;
    bool quit_ = false;
};

}  // namespace wibblo
