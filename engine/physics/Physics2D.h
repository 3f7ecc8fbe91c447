#pragma once
// The 2D physics of a world, on Box2D. Each fixed step: transforms go to Box2D, Box2D steps,
// bodies that moved go back to their transforms, then OnTriggerEnter2D reaches the MonoBehaviours
// of both objects for every pair of colliders that started touching (at least one a trigger).
#include <memory>
#include <optional>

#include "engine/core/WorldSystem.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// An axis-aligned box in world units.
struct ShapeBox {
    Vector2 min, max;
    // Whether the segment from `a` to `b` meets the box; not-a-number ends count as meeting it.
    bool Touches(Vector2 a, Vector2 b) const;
};

class Physics2D final : public WorldSystem {
public:
    Physics2D();
    ~Physics2D() override;

    // The closest collider on the segment, triggers included, in the current world. A collider
    // that holds `from` is hit at distance 0. Colliders are where their transforms are now.
    static RaycastHit2D Linecast(Vector2 from, Vector2 to);
    // A collider that holds the point, or nullptr. Valid within the calling function.
    static Collider2D* OverlapPoint(Vector2 point);
    // A box in world units holding the collider's shape where Linecast would find it now, or
    // nothing when the collider is not in the physics world. A segment clear of the box cannot
    // hit the collider: callers that care about one collider skip the casts that cannot reach it.
    static std::optional<ShapeBox> BoxOf(const Collider2D& collider);

    // Box2D bodies alive, for checks that nothing is left behind.
    int bodyCount() const;

    void FixedStep(World& world, float dt) override;
    void ObjectDestroyed(World& world, GameObject& go) override;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    struct State;

    void Add(Rigidbody2D& rb);
    void Remove(Rigidbody2D& rb);
    void Add(Collider2D& c);
    void Remove(Collider2D& c);
    void BodySettingsChanged(Rigidbody2D& rb);
    void MarkDirty();

    RaycastHit2D Cast(Vector2 from, Vector2 to);
    Collider2D* ColliderAt(Vector2 point);
    std::optional<ShapeBox> BoxOfShape(const Collider2D& collider);

    std::unique_ptr<State> state_;
};

}  // namespace engine
