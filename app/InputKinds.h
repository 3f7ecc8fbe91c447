#pragma once
// Kinds of input event the app sorts by: the pointer (mouse and fingers), and presses.
#include "engine/input/InputEvent.h"

namespace wibblo {

using engine::IsPointerEvent;

inline bool IsPress(const engine::InputEvent& e) {
    return e.type == engine::InputEventType::MouseDown || e.type == engine::InputEventType::TouchDown;
}

}  // namespace wibblo
