#pragma once
// Lays the UI children of its object out in centred rows from the top, in sibling order, so the
// more-games list shows its buttons side by side whatever order they were moved in.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace Zelvo::Plus {

class ChildGrid : public engine::MonoBehaviour {
public:
    int columns = 3;                     // scene-set
    engine::Vector2 cellSize{140, 170};  // scene-set, canvas units
    engine::Vector2 spacing{20, 20};     // scene-set, canvas units
    float top = 0;                       // scene-set: gap above the first row

    // Places every child now (also run after each frame's updates).
    void Arrange();
    void LateUpdate() override { Arrange(); }
};

}  // namespace Zelvo::Plus
