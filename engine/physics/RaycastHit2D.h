#pragma once
// What a line cast hit: the collider (reads as none once destroyed), where, how far along.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class RaycastHit2D {
public:
    RaycastHit2D() = default;
    RaycastHit2D(Collider2D* collider, Vector2 point, Vector2 normal, float distance, float fraction)
        : collider_(collider), point_(point), normal_(normal), distance_(distance), fraction_(fraction) {}

    Collider2D* collider() const { return collider_.get(); }
    Vector2 point() const { return point_; }
    // The surface normal at the hit; against the cast's direction when it started inside.
    Vector2 normal() const { return normal_; }
    float distance() const { return distance_; }
    // 0 at the cast's start, 1 at its end.
    float fraction() const { return fraction_; }
    explicit operator bool() const { return collider_.get() != nullptr; }

private:
    Ref<Collider2D> collider_;
    Vector2 point_{}, normal_{};
    float distance_ = 0, fraction_ = 0;
};

}  // namespace engine
