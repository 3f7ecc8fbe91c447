#pragma once
// A circle collider; its radius grows with the larger of the transform's x and y scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    float radius() const { return radius_; }
    void radius(float r);
    ColliderShape Shape(Vector2 scale) const override;

private:
    static const bool registered_;
    float radius_ = 0.5f;
};

}  // namespace engine
