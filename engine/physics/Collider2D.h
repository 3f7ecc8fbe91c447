#pragma once
// Base of the 2D colliders. Its shape lives in Box2D while it is enabled on an active object: on
// the object's Rigidbody2D when it has one, else on a static body of its own that follows the
// transform.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicsLink.h"

namespace engine {

// A collider's shape in its own object's frame, scale applied.
struct ColliderShape {
    enum class Kind { Circle, Box } kind = Kind::Circle;
    Vector2 center{};
    float radius = 0;    // circles
    Vector2 halfSize{};  // boxes
    bool operator==(const ColliderShape&) const = default;
};

class Collider2D : public Behaviour {
public:
    // A trigger reports contacts but pushes nothing.
    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool on);
    // Centre of the shape relative to the object, before scale.
    Vector2 offset() const { return offset_; }
    void offset(Vector2 o);

    // The shape for a transform of this (x, y) scale.
    virtual ColliderShape Shape(Vector2 scale) const = 0;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;
    void OnEnableInternal() override;
    void OnDisableInternal() override;
    // Setters of the derived shapes call this so that the next query or step sees the change.
    void ShapeChanged();

private:
    friend class Physics2D;
    static const bool registered_;
    bool isTrigger_ = false;
    Vector2 offset_{};
    ColliderShape applied_;  // what Box2D holds now
    detail::PhysicsLink link_;
};

}  // namespace engine
