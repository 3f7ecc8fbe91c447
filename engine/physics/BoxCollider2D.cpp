/*
 * Combines the stored size, the inherited offset and a scale into the box given to physics.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/data/Register.h"

namespace engine {

const bool BoxCollider2D::registered_ = RegisterComponent<BoxCollider2D, Collider2D>(
    "engine.BoxCollider2D", "engine", [](auto& t) { t.Field("size", &BoxCollider2D::size_); });

void BoxCollider2D::size(Vector2 s) {
    size_ = s;
    ShapeChanged();
}

ColliderShape BoxCollider2D::Shape(Vector2 scale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = {offset().x * scale.x, offset().y * scale.y};
    // Mirrored objects have a negative scale, but extents must not be: size 2 at scale -3 gives a
    // half size of 3. The centre keeps its sign and so moves to the other side.
    s.halfSize = {std::fabs(size_.x * scale.x) / 2, std::fabs(size_.y * scale.y) / 2};
    return s;
}

}  // namespace engine
