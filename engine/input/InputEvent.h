#pragma once
// One raw input event, from the SDL event pump or from a script, in screen pixels with y up.
// The input system applies queued events at the start of a frame.
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {

enum class InputEventType {
    MouseMove,
    MouseDown,
    MouseUp,
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    KeyDown,
    KeyUp,
    Pause,
    Resume,
    Quit,  // app to the background, back to the foreground, closed
    Resize,
};

struct InputEvent {
    InputEventType type = InputEventType::MouseMove;
    Vector2 position;  // mouse and touch events
    int button = 0;    // mouse: 0 left, 1 right, 2 middle
    int fingerId = 0;  // touch
    KeyCode key = KeyCode::None;
    int width = 0, height = 0;  // Resize

    static InputEvent Of(InputEventType t) {
        InputEvent e;
        e.type = t;
        return e;
    }
    static InputEvent MouseMove(Vector2 p) { return At(InputEventType::MouseMove, p); }
    static InputEvent MouseDown(int b, Vector2 p) { return Button(InputEventType::MouseDown, b, p); }
    static InputEvent MouseUp(int b, Vector2 p) { return Button(InputEventType::MouseUp, b, p); }
    static InputEvent TouchDown(int id, Vector2 p) { return Finger(InputEventType::TouchDown, id, p); }
    static InputEvent TouchMove(int id, Vector2 p) { return Finger(InputEventType::TouchMove, id, p); }
    static InputEvent TouchUp(int id, Vector2 p) { return Finger(InputEventType::TouchUp, id, p); }
    static InputEvent TouchCancel(int id) { return Finger(InputEventType::TouchCancel, id, {}); }
    static InputEvent KeyDown(KeyCode k) { return Key(InputEventType::KeyDown, k); }
    static InputEvent KeyUp(KeyCode k) { return Key(InputEventType::KeyUp, k); }
    static InputEvent Resize(int w, int h) {
        InputEvent e = Of(InputEventType::Resize);
        e.width = w;
        e.height = h;
        return e;
    }

private:
    static InputEvent At(InputEventType t, Vector2 p) {
        InputEvent e = Of(t);
        e.position = p;
        return e;
    }
    static InputEvent Button(InputEventType t, int b, Vector2 p) {
        InputEvent e = At(t, p);
        e.button = b;
        return e;
    }
    static InputEvent Finger(InputEventType t, int id, Vector2 p) {
        InputEvent e = At(t, p);
        e.fingerId = id;
        return e;
    }
    static InputEvent Key(InputEventType t, KeyCode k) {
        InputEvent e = Of(t);
        e.key = k;
        return e;
    }
};

// Mouse and fingers.
inline bool IsPointerEvent(const InputEvent& e) {
    using T = InputEventType;
    return e.type == T::MouseMove || e.type == T::MouseDown || e.type == T::MouseUp || e.type == T::TouchDown ||
           e.type == T::TouchMove || e.type == T::TouchUp || e.type == T::TouchCancel;
}

}  // namespace engine
