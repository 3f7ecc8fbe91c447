#pragma once
// What the player is doing this frame, read from the current world's input system: touches,
// mouse and keys, with pressed-this-frame queries. Screen positions are pixels with y up.
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace engine {

class Input {
public:
    static int touchCount();
    // Touch `index` in the order the fingers came down; an index out of range gives a
    // cancelled touch with fingerId -1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // z is 0.
    static Vector3 mousePosition();
    // Buttons 0 (left), 1 (right), 2 (middle): held, went down this frame, went up this frame.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // This frame's pointer presses, moves and releases (mouse and fingers), in order.
    static const std::vector<PointerEvent>& pointerEvents();
};

}  // namespace engine
