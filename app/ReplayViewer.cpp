/*
 * Plays a recorded game back against real time and turns pointer, key and control input into
 * changes of the playback alone. Deliver sorts the input; keys and on-screen controls meet in the
 * same toggles, which change look_ and then repaint the overlay. Frame adds real time to owed_ and
 * spends it on recorded frames by stepping player_. Painting, sound and sharing run inside
 * player_.Within, so that they act on the replay's world. Fit links display and replay
 * coordinates, for pointers going in and control rectangles coming out.
 */
#include "app/ReplayViewer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/plugins/Plugins.h"
#include "engine/plugins/SharePlugin.h"
#include "game/Sound.h"

namespace wibblo {

namespace {
constexpr int kMaxFramesPerCall = 8;  // after a stall the replay catches up over a few frames
// The most playing time that can be owed. With recorded frames of 1/60 s this is 30 frames, which
// at 8 per call takes four calls to play.
constexpr double kMaxOwedSeconds = 0.5;

bool IsPress(const engine::InputEvent& e) {
    return e.type == engine::InputEventType::MouseDown || e.type == engine::InputEventType::TouchDown;
}
bool IsRelease(const engine::InputEvent& e) {
    return e.type == engine::InputEventType::MouseUp || e.type == engine::InputEventType::TouchUp;
}

// The overlay goes between the player's world and the given screen; the viewer keeps a pointer.
ReplayPlayer::Setup WithOverlay(ReplayPlayer::Setup setup, ReplayLook& look, ReplayOverlay*& overlay) {
    look.muted = setup.muted;
    // The overlay takes over the given backend and the setup takes over the overlay, so the raw
    // pointer is valid only as long as the player keeps its screen.
    auto wrapped = std::make_unique<ReplayOverlay>(std::move(setup.render), look);
    overlay = wrapped.get();
    setup.render = std::move(wrapped);
    return setup;
}
}  // namespace

// look_ and overlay_ are declared before player_ and so are initialised before WithOverlay writes
// to them. Declared after it, overlay_ would be set back to null by its own initialiser.
ReplayViewer::ReplayViewer(Replay replay, ReplayPlayer::Setup setup, std::string site)
    : player_(std::move(replay), WithOverlay(std::move(setup), look_, overlay_)), site_(std::move(site)) {}

bool ReplayViewer::Start(std::string& error) { return player_.Start(error); }

void ReplayViewer::Share(const std::string& site) {
    // The replay's world holds the share plugin the viewer was given.
    player_.Within([&] { engine::Plugins::share().ShareText(site + ReplayFragment(EncodeReplay(player_.replay()))); });
}

void ReplayViewer::TogglePause() {
    look_.paused = !look_.paused;
    Repaint();
}

void ReplayViewer::ToggleSpeed() {
    look_.doubled = !look_.doubled;
    Repaint();
}

void ReplayViewer::ToggleSound() {
    look_.muted = !look_.muted;
    // The replay's world alone: the player's stored sound switch stays as it is.
    player_.Within([&] {
        // The replay's game may have no Sound instance; the audio system is muted either way.
        if (Zelvo::Wibblo::Sound* sound = Zelvo::Wibblo::Sound::instance.get()) {
            if (look_.muted) sound->Mute();
            else sound->UnMute();
        }
        engine::World::Current().GetSystem<engine::AudioSystem>().muteAll(look_.muted);
    });
    Repaint();
}

void ReplayViewer::Press(ReplayControl control) {
    switch (control) {
        case ReplayControl::Pause:
            return TogglePause();
        case ReplayControl::Speed:
            return ToggleSpeed();
        case ReplayControl::Sound:
            return ToggleSound();
        case ReplayControl::Share:
            return Share(site_);
        case ReplayControl::Leave:
            return Leave();
    }
}

void ReplayViewer::Repaint() {
    player_.Within([&] { overlay_->Repaint(); });
}

void ReplayViewer::Display(int width, int height) {
    displayWidth_ = width;
    displayHeight_ = height;
}

// The replay's screen shown whole on the display, centred: its scale and the display's margins.
ReplayViewer::Letterbox ReplayViewer::Fit() const {
    const Replay& r = player_.replay();
    // Until Display has given a size, the replay's own is used, which makes the scale 1 and the
    // margins 0. A 400x800 replay on a 1000x1000 display gets min(2.5, 1.25) = 1.25, so it is 500
    // wide with a left margin of 250 and no top margin.
    const float w = displayWidth_ > 0 ? static_cast<float>(displayWidth_) : static_cast<float>(r.width);
    const float h = displayHeight_ > 0 ? static_cast<float>(displayHeight_) : static_cast<float>(r.height);
    const float scale = std::min(w / static_cast<float>(r.width), h / static_cast<float>(r.height));
    return {scale, (w - static_cast<float>(r.width) * scale) / 2, (h - static_cast<float>(r.height) * scale) / 2, h};
}

engine::Vector2 ReplayViewer::ToReplay(engine::Vector2 p) const {
    const Letterbox f = Fit();
    // The result is y down, as the overlay's rectangles are. In the 1000x1000 example of Fit, the
    // display point (500, 900) becomes ((500 - 250) / 1.25, (1000 - 900) / 1.25) = (200, 80).
    return {(p.x - f.left) / f.scale, (f.height - p.y - f.top) / f.scale};
}

engine::Rect ReplayViewer::ControlOnDisplay(ReplayControl control) const {
    const Letterbox f = Fit();
    const engine::Rect c = overlay_->RectOf(control);
    return {f.left + c.x * f.scale, f.top + c.y * f.scale, c.width * f.scale, c.height * f.scale};
}

void ReplayViewer::Deliver(const engine::InputEvent& e) {
    using engine::InputEventType;
    if (e.type == InputEventType::Quit) {
        quit_ = true;
        return Leave();
    }
    if (IsPress(e)) {
        // A press on a control only marks it as held; the release decides. A press elsewhere sets
        // held to nothing and acts at once.
        look_.held = overlay_->At(ToReplay(e.position));
        if (look_.held) return Repaint();
        if (over()) return Leave();
        return TogglePause();
    }
    if (IsRelease(e) && look_.held) {
        // held is cleared before anything else happens, and the control acts only if the pointer
        // is released over the same one. Sliding off it first is the way to change one's mind.
        const auto held = std::exchange(look_.held, std::nullopt);
        if (overlay_->At(ToReplay(e.position)) == held) return Press(*held);
        return Repaint();
    }
    if (e.type == InputEventType::TouchCancel && look_.held) {
        look_.held.reset();
        return Repaint();
    }
    if (e.type != InputEventType::KeyDown) return;
    switch (e.key) {
        case engine::KeyCode::Space:
            return TogglePause();
        case engine::KeyCode::Alpha2:
            return ToggleSpeed();
        case engine::KeyCode::M:
            return ToggleSound();
        case engine::KeyCode::Escape:
            return Leave();
        case engine::KeyCode::S:
            return Share(site_);
        default:
            return;
    }
}

void ReplayViewer::Frame(double realSeconds) {
    // Returning before owed_ grows means that time spent paused is not made up for later.
    if (look_.paused || left_ || player_.over() || !player_.playing()) return;
    // Negative time counts as none. At double speed 1/60 s of watching owes 1/30 s of the
    // recording, which is two recorded frames of 1/60 s.
    owed_ = std::min(owed_ + std::max(realSeconds, 0.0) * speed(), kMaxOwedSeconds);
    for (int i = 0; i < kMaxFramesPerCall && player_.playing() && !player_.over(); ++i) {
        const double step = TicksToSeconds(player_.replay().frames[player_.next()].ticks);
        // A frame is played whole or left for a later call, with its time still owed. The small
        // tolerance keeps rounding from delaying a frame that is just due, and the max below stops
        // it from leaving a negative debt.
        if (step > owed_ + 1e-9) break;
        owed_ = std::max(owed_ - step, 0.0);
        player_.Step();
    }
}

nlohmann::json ReplayViewer::State() const {
    const GameView& game = player_.game();
    nlohmann::json controls = nlohmann::json::object();
    // Before the overlay has been laid out there are no rectangles to report, so the controls
    // object stays empty.
    if (overlay_->laidOut())
        for (ReplayControl c : kReplayControls) {
            const engine::Rect r = ControlOnDisplay(c);
            controls[std::string(ReplayControlName(c))] = {{"x", r.x}, {"y", r.y}, {"w", r.width}, {"h", r.height}};
        }
    // "over" is also true when the recorded frames have run out, while "ended" needs the game
    // itself to be over. "point" is the score of the game being played back and "claimed" the one
    // stored in the replay, so the two can be compared.
    return {{"frame", player_.next()},
            {"frames", player_.replay().frames.size()},
            {"over", over()},
            {"ended", player_.over()},
            {"paused", paused()},
            {"speed", speed()},
            {"muted", muted()},
            {"point", game.point},
            {"chain", game.chain.size()},
            {"claimed", player_.replay().score},
            {"mark", overlay_->markText()},
            {"controls", controls}};
}

}  // namespace wibblo
