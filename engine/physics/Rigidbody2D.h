#pragma once
// A 2D physics body. It is placed by setting its transform: each fixed step takes the transform's
// pose, and a Dynamic body's motion (gravity, velocity, pushes) is written back to the transform.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicsLink.h"

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;

    // Dynamic: simulated. Kinematic: moves only when placed or by its velocity, ignores gravity and
    // is never pushed. Static: never moves by itself; touches nothing without a body.
    RigidbodyType2D bodyType() const { return bodyType_; }
    void bodyType(RigidbodyType2D type);
    // 0 by default: the game places its bodies and wants no falling.
    float gravityScale() const { return gravityScale_; }
    void gravityScale(float scale);

    // The transform's position and its turn about z in degrees (0..360).
    Vector2 position() const;
    void position(Vector2 p);
    float rotation() const;
    void rotation(float degrees);

    Vector2 velocity() const;
    void velocity(Vector2 v);

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    friend class Physics2D;
    static const bool registered_;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 0;
    Vector2 velocity_{};
    detail::PhysicsLink link_;
};

}  // namespace engine
