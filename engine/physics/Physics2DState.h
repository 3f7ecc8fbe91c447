#pragma once
// Inside the physics system (engine/physics only): the Box2D world that mirrors the bodies and
// colliders, kept in step with their transforms, and the contacts that started in the last step.
#include <box2d/box2d.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

class MonoBehaviour;

struct Physics2D::State final : b2ContactListener, b2ContactFilter {
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    // Pairs that started touching in the last step (at least one a trigger), delivered after it.
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> entered;
    std::vector<Ref<MonoBehaviour>> receivers;
    std::uint64_t syncedChanges = 0;  // Transform::changeCount() at the last sync
    bool dirty = true;                // a collider setting changed since

    State();

    static Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
    static Rigidbody2D* RigidbodyOf(b2Body* b) { return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer); }
    // The first body in the physics world on the collider's own object, other than `except`.
    static Rigidbody2D* BodyFor(const Collider2D& c, const Rigidbody2D* except = nullptr);

    b2Body* CreateBody(Rigidbody2D& rb);
    // Gives the collider its fixture: on the body, or on a static body of its own when none.
    void AttachShape(Collider2D& c, Rigidbody2D* rb);
    void DetachShape(Collider2D& c);
    void SetBodySettings(Rigidbody2D& rb);

    // Brings Box2D up to date with the transforms. A full pass also re-reads every collider's
    // settings (a scene or reflection may have written them without their setters).
    void Sync(bool full);
    // Before a query: only when a transform or a collider setting changed since the last pass.
    void SyncIfChanged() {
        if (dirty || syncedChanges != Transform::changeCount()) Sync(dirty);
    }
    // Writes what Box2D moved back to the transforms.
    void ReadBack();
    // OnTriggerEnter2D for the pairs in `entered`.
    void DeliverTriggers();

    template <class T>
    static void Unlist(std::vector<T*>& list, T& item) {
        const auto slot = static_cast<std::size_t>(item.link_.slot);
        list[slot] = list.back();
        list.pop_back();
        if (slot < list.size()) list[slot]->link_.slot = static_cast<int>(slot);
        item.link_.Clear();
    }

    // Box2D's calls during a step.
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    void PushPose(Transform& t, detail::PhysicsLink& link);
};

}  // namespace engine
