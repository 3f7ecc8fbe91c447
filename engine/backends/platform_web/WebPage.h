#pragma once
// Implements: the page around the game: query, languages, tabs, animation frames, its clock, hide,
//   show and back, and window.wibblo.state().
// Does not: draw or play sound (render_window and audio_mixer do, on the page's canvas and audio).
// The browser page the game runs in: its query string, its language list, its tabs, and its
// life: hidden and shown again (tab switch, phone locked, page left), the back action, and the
// sound, which may only start after the player first touches the page and stops while it is
// hidden. Page events reach the app at once, not with the next frame: a hidden page draws no
// frames, and what listens to pause (reminders, stored files) must run before it is frozen.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Color.h"

namespace engine {

class WebPage {
public:
    // location.search, with its '?'.
    static std::string Query();
    // location.hash, with its '#' (a replay's link carries the replay there).
    static std::string Fragment();
    // The page's address without its query and fragment (origin and path).
    static std::string Address();
    // The page again without its fragment: from a watched replay to the game.
    static void ReloadWithoutFragment();
    // navigator.languages, most preferred first ("fr-FR", "en").
    static std::vector<std::string> Languages();
    // A new tab (no access back to this page).
    static void OpenInNewTab(const std::string& url);
    // Tells the page that the first frame is on the screen (it hides its loading screen).
    static void FirstFrameDrawn();
    // Tells the page that the canvas could not be set up for drawing (no WebGL): it says so.
    static void CannotDraw();
    // The game's background colour: the page paints the strips around the play area (notch
    // insets, side bars) and the browser's theme colour with it. Only a change reaches the page.
    static void FollowBackground(Color colour);
    // The language the game plays in: the page's own screens speak it on the next visit.
    static void FollowLanguage(const std::string& name);
    // Leaves the page as the phone's back does on an app's first screen: to the page before this
    // one, or, with none, closes the window (an installed app). Also when the player quit the game.
    static void Leave();

    // Starts listening: `deliver` gets Pause when the page is hidden, Resume when it is shown,
    // and a press of Escape for the back action (released by EndFrame). Sound follows: held
    // while paused, started by the first touch, click or key.
    static void Listen(std::function<void(const InputEvent&)> deliver);
    // After each frame: releases the Escape of a back action delivered before it.
    static void EndFrame();

    // Calls `frame` once per animation frame of the page (never blocking), until StopAnimationFrames.
    static void RunEachAnimationFrame(void (*frame)());
    static void StopAnimationFrames();
    // Runs `next` in a task of its own, once the browser has had its turn (input, drawing, the
    // network): a long piece of work cut into such steps never blocks the page.
    static void Yield(std::function<void()> next);
    // The page's clock (performance.now()), in seconds.
    static double NowSeconds();
    // Names the page's work from `startSeconds` (NowSeconds) to now, in the browser's timeline.
    static void Measure(const char* name, double startSeconds);
    // window.wibblo.state() answers what `state` gives (a JSON text), or null before this call.
    static void ExposeState(std::function<std::string()> state);

    // Entry points for the page's listeners.
    static void OnVisible(bool visible);
    static void OnBack();
};

}  // namespace engine
