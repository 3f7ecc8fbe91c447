#pragma once
// Kinds of input event the app sorts by: the pointer (mouse and fingers), and presses.
#include "engine/input/InputEvent.h"

namespace wibblo {

inline bool IsPointerEvent(const engine::InputEvent& e) {
    using T = engine::InputEventType;
    return e.type == T::MouseMove || e.type == T::MouseDown || e.type == T::MouseUp || e.type == T::TouchDown ||
           e.type == T::TouchMove || e.type == T::TouchUp || e.type == T::TouchCancel;
}

inline bool IsPress(const engine::InputEvent& e) {
    return e.type == engine::InputEventType::MouseDown || e.type == engine::InputEventType::TouchDown;
}

}  // namespace wibblo
