/*
 * Ties a collider to its world's physics system: enabling adds it, disabling removes it, and
 * setters in between mark the system as out of date.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "engine/physics/Physics2D.h"

namespace engine {

const bool Collider2D::registered_ =
    RegisterComponent<Collider2D, Behaviour>("engine.Collider2D", "engine", [](auto& t) {
        t.Field("isTrigger", &Collider2D::isTrigger_);
        t.Field("offset", &Collider2D::offset_);
    });

void Collider2D::isTrigger(bool on) {
    isTrigger_ = on;
    ShapeChanged();
}

void Collider2D::offset(Vector2 o) {
    offset_ = o;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (!link_.linked()) return;
    // Only a flag is raised, leaving the Box2D work to the next query or step, so several setters
    // in a row stay cheap.
    if (auto* physics = gameObject().world().FindSystem<Physics2D>()) physics->MarkDirty();
}

void Collider2D::OnEnableInternal() { gameObject().world().GetSystem<Physics2D>().Add(*this); }

void Collider2D::OnDisableInternal() {
    if (auto* physics = gameObject().world().FindSystem<Physics2D>()) physics->Remove(*this);
}

}  // namespace engine
