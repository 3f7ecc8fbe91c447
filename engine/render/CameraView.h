#pragma once
// One frame's mapping from world units to the draw list's pixels (y growing downwards), taken
// from the main camera: orthographic, looking along +z at its position.
#include "engine/math/Vector.h"

namespace engine {

struct CameraView {
    Vector2 centre;               // world point at the middle of the screen
    float pixelsPerUnit = 1;      // screen pixels per world unit, both axes
    float width = 0, height = 0;  // screen size in pixels

    Vector2 ToScreen(Vector3 world) const {
        return {(world.x - centre.x) * pixelsPerUnit + width * 0.5f,
                height * 0.5f - (world.y - centre.y) * pixelsPerUnit};
    }
};

}  // namespace engine
