#pragma once
// A press, move or release of a mouse button or finger, as the UI hit-tests it. Positions are
// screen pixels, y up; the draw list is y down, so UI code flips with Screen::height() - y.
#include "engine/math/Vector.h"

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    // Fingers: their fingerId (0, 1...). Mouse buttons: -1 left, -2 right, -3 middle; a mouse move
    // without a button: -1.
    int pointerId = -1;
    Vector2 position;
    bool isMouse() const { return pointerId < 0; }
};

}  // namespace engine
