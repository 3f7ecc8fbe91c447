#pragma once
// A laid-out UI rectangle: screen pixels with y growing upwards (origin at the bottom left), and the
// pixels one layout unit covers on each axis (canvas scale times the transforms' scales).
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

struct UiBox {
    Vector2 min;
    Vector2 size;
    Vector2 scale{1, 1};

    // The same rectangle with y growing downwards, as the draw list and pointer positions use.
    Rect ToScreen(float screenHeight) const { return {min.x, screenHeight - (min.y + size.y), size.x, size.y}; }
    // The whole screen at `scale` pixels per unit.
    static UiBox Screen(float width, float height, float scale) { return {{0, 0}, {width, height}, {scale, scale}}; }
};

}  // namespace engine
