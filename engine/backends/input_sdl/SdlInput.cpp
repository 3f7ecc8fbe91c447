/*
 * Turns SDL events into the engine's input events, one at most for each, and nothing for those the
 * game has no use for. Positions from mouse and touch both end up in screen pixels with y up,
 * though SDL gives the first in window coordinates and the second as fractions. The only state is
 * fingers_, which gives SDL's finger ids small numbers from touch down to touch up; it stays right
 * only if Translate sees each finger event in order.
 */
#include "engine/backends/input_sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include "engine/input/Screen.h"

namespace engine {

namespace {
// Works on keycodes, which follow the keyboard layout, not the key's place. A key without a
// counterpart gives nothing.
std::optional<KeyCode> KeyFromSdl(SDL_Keycode k) {
    // The three ranges are mapped by offset, so KeyCode must list letters, digits and F keys
    // without gaps in SDL's order: C is A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_ESCAPE:
        // The back button of a phone acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        // Both Enter keys share one code, so the game cannot tell them apart.
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return std::nullopt;
    }
}

// SDL numbers the buttons left, middle, right; here right is 1 and middle is 2. Extra side buttons
// give nothing.
std::optional<int> ButtonFromSdl(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return std::nullopt;
    }
}

// Window coordinates to screen pixels with y up. The window may be smaller than the picture it
// shows (high density displays), so scale by their ratio; without a window they are the same.
Vector2 FromWindow(Uint32 windowId, int x, int y) {
    const float screenW = static_cast<float>(Screen::width());
    const float screenH = static_cast<float>(Screen::height());
    float sx = 1, sy = 1;
    // Id 0 means the event belongs to no window, and the scale stays 1.
    if (SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        // A window without area would make the scale divide by zero.
        if (w > 0 && h > 0) {
            sx = screenW / static_cast<float>(w);
            sy = screenH / static_cast<float>(h);
        }
    }
    // With an 800x600 window showing a 1600x1200 screen, the point (100, 50) becomes (200, 1100):
    // both are doubled, then y is counted from the bottom.
    return {static_cast<float>(x) * sx, screenH - static_cast<float>(y) * sy};
}

// A window's new size in drawing pixels: its renderer's output, which on a high density display is
// larger than the size SDL reports in window coordinates.
InputEvent ResizeOf(const SDL_WindowEvent& e) {
    // The event's own size is the fallback when the window has no renderer or its output size
    // cannot be read.
    int w = e.data1, h = e.data2;
    if (SDL_Window* window = SDL_GetWindowFromID(e.windowID))
        if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
            int pw = 0, ph = 0;
            if (SDL_GetRendererOutputSize(renderer, &pw, &ph) == 0 && pw > 0 && ph > 0) {
                w = pw;
                h = ph;
            }
        }
    return InputEvent::Resize(w, h);
}

// Touch positions come normalised to 0..1 of the window, y down.
Vector2 FromTouch(float x, float y) {
    // On an 800x600 screen (0.25, 0.25) becomes (200, 450).
    return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
}
}  // namespace

// Gives the finger's slot in fingers_, which serves as its touch id. A finger already known keeps
// its slot; an unknown one gets a slot only when touching down, otherwise -1.
int SdlInput::FingerIndex(std::int64_t sdlFinger, bool touchingDown) {
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == sdlFinger) return static_cast<int>(i);
    if (!touchingDown) return -1;
    // The lowest free slot is used first. With two fingers on 0 and 1, lifting the first and
    // touching again gives 0, while the other finger stays 1.
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (!fingers_[i]) {
            fingers_[i] = sdlFinger;
            return static_cast<int>(i);
        }
    fingers_.push_back(sdlFinger);
    return static_cast<int>(fingers_.size()) - 1;
}

// Empties the slot rather than erasing it, since erasing would shift the numbers of fingers still
// down. The list therefore grows only to the most fingers held at once.
void SdlInput::ReleaseFinger(std::int64_t sdlFinger) {
    for (auto& f : fingers_)
        if (f == sdlFinger) f.reset();
}

// An empty result means the event is to be skipped. Apart from finger events, each call depends
// only on the event and the current screen and window sizes.
std::optional<InputEvent> SdlInput::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return InputEvent::Of(InputEventType::Quit);
        // The app events come from phones, the window events below from desktops; both end in the
        // same Pause and Resume.
        case SDL_APP_WILLENTERBACKGROUND:
            return InputEvent::Of(InputEventType::Pause);
        case SDL_APP_DIDENTERFOREGROUND:
            return InputEvent::Of(InputEventType::Resume);
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    return InputEvent::Of(InputEventType::Pause);
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    return InputEvent::Of(InputEventType::Resume);
                case SDL_WINDOWEVENT_CLOSE:
                    return InputEvent::Of(InputEventType::Quit);
                // SDL sends this for each change of size, whether by the user or the program.
                // SDL_WINDOWEVENT_RESIZED would only repeat some of them, so it falls to the
                // default.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return ResizeOf(e.window);
                default:
                    return std::nullopt;
            }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL send further key downs; only the first counts, so a down is not
            // reported again before its up.
            if (e.key.repeat) return std::nullopt;
            const auto key = KeyFromSdl(e.key.keysym.sym);
            if (!key) return std::nullopt;
            return e.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key);
        }
        // The mouse SDL makes up from a touch follows only the first finger; the input system
        // drives the mouse from the fingers itself.
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return InputEvent::MouseMove(FromWindow(e.motion.windowID, e.motion.x, e.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            const auto button = ButtonFromSdl(e.button.button);
            if (!button) return std::nullopt;
            const Vector2 p = FromWindow(e.button.windowID, e.button.x, e.button.y);
            return e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(*button, p) : InputEvent::MouseUp(*button, p);
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Touches SDL makes up from the mouse: the mouse itself already reports them.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
            return TranslateFinger(e);
        default:
            return std::nullopt;
    }
}

// Keeps finger numbers in step with the touch: down assigns one, motion looks it up, up gives it
// back.
std::optional<InputEvent> SdlInput::TranslateFinger(const SDL_Event& e) {
    switch (e.type) {
        case SDL_FINGERDOWN: {
            const int id = FingerIndex(e.tfinger.fingerId, true);
            return InputEvent::TouchDown(id, FromTouch(e.tfinger.x, e.tfinger.y));
        }
        case SDL_FINGERMOTION: {
            const int id = FingerIndex(e.tfinger.fingerId, false);
            // A finger whose touch down was never seen has no number, so its motion is dropped,
            // and so is its release below.
            if (id < 0) return std::nullopt;
            return InputEvent::TouchMove(id, FromTouch(e.tfinger.x, e.tfinger.y));
        }
        case SDL_FINGERUP: {
            const int id = FingerIndex(e.tfinger.fingerId, false);
            if (id < 0) return std::nullopt;
            // The number was read before the slot is freed, so the TouchUp still carries it; the
            // next touch down may then reuse it.
            ReleaseFinger(e.tfinger.fingerId);
            return InputEvent::TouchUp(id, FromTouch(e.tfinger.x, e.tfinger.y));
        }
        default:
            return std::nullopt;
    }
}

}  // namespace engine
