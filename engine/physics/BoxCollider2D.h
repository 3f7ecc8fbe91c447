#pragma once
// A rectangle collider, aligned with its object and scaled with it.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    Vector2 size() const { return size_; }
    void size(Vector2 s);
    ColliderShape Shape(Vector2 scale) const override;

private:
    static const bool registered_;
    Vector2 size_{1, 1};
};

}  // namespace engine
