#pragma once
// The Box2D state a body or collider holds while it is in the physics world. A copied component
// starts outside the world, so copying yields an empty link.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

class b2Body;
class b2Fixture;

namespace engine::detail {

struct PhysicsLink {
    b2Body* body = nullptr;        // a rigidbody's body, or a body-less collider's own static body
    b2Fixture* fixture = nullptr;  // colliders only
    int slot = -1;                 // index in the physics system's list; -1 while outside
    // The pose last given to (or read from) Box2D, with the rotation and scale it came from.
    float x = 0, y = 0, angle = 0;
    Quaternion rotation{};
    Vector2 scale{};

    PhysicsLink() = default;
    PhysicsLink(const PhysicsLink&) {}
    PhysicsLink& operator=(const PhysicsLink&) { return *this; }
    bool linked() const { return slot >= 0; }
    void Clear() { body = nullptr, fixture = nullptr, slot = -1, x = y = angle = 0, rotation = {}, scale = {}; }
};

}  // namespace engine::detail
