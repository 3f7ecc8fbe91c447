/*
 * Combines the stored radius, the inherited offset and a scale into the circle given to physics.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Register.h"

namespace engine {

const bool CircleCollider2D::registered_ = RegisterComponent<CircleCollider2D, Collider2D>(
    "engine.CircleCollider2D", "engine", [](auto& t) { t.Field("radius", &CircleCollider2D::radius_); });

void CircleCollider2D::radius(float r) {
    radius_ = r;
    ShapeChanged();
}

ColliderShape CircleCollider2D::Shape(Vector2 scale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.center = {offset().x * scale.x, offset().y * scale.y};
    // A circle cannot stretch into an ellipse, so the larger scale wins, sign ignored: radius 0.5
    // at scale (2, -3) gives 1.5.
    s.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return s;
}

}  // namespace engine
