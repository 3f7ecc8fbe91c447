/*
 * Keeps a body's settings in its own fields and passes changes on to Box2D only while the link is
 * set, so the setters also work on a disabled component. Position and rotation go through the
 * transform alone and reach Box2D with the next sync.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PlanarRotation.h"

namespace engine {

const bool Rigidbody2D::registered_ =
    RegisterComponent<Rigidbody2D, Component>("engine.Rigidbody2D", "engine", [](auto& t) {
        t.Field("bodyType", &Rigidbody2D::bodyType_);
        t.Field("gravityScale", &Rigidbody2D::gravityScale_);
    });

void Rigidbody2D::bodyType(RigidbodyType2D type) {
    // A value outside the enum leaves the current type in place.
    if (type != RigidbodyType2D::Dynamic && type != RigidbodyType2D::Kinematic && type != RigidbodyType2D::Static)
        return;
    bodyType_ = type;
    if (link_.linked()) gameObject().world().GetSystem<Physics2D>().BodySettingsChanged(*this);
}

void Rigidbody2D::gravityScale(float scale) {
    gravityScale_ = scale;
    if (link_.linked()) gameObject().world().GetSystem<Physics2D>().BodySettingsChanged(*this);
}

Vector2 Rigidbody2D::position() const { return transform().position(); }

void Rigidbody2D::position(Vector2 p) { transform().position({p.x, p.y, transform().position().z}); }

// The planar angle lies within -180..180 degrees; Repeat wraps it, so -90 reads as 270.
float Rigidbody2D::rotation() const { return Mathf::Repeat(detail::PlanarAngle(transform()) * Mathf::Rad2Deg, 360.0f); }

void Rigidbody2D::rotation(float degrees) {
    if (std::isfinite(degrees)) detail::SetPlanarAngle(transform(), degrees * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::velocity() const {
    // Box2D ignores a velocity set on a static body, so the stored one is returned.
    if (!link_.linked() || bodyType_ == RigidbodyType2D::Static) return velocity_;
    const b2Vec2 v = link_.body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::velocity(Vector2 v) {
    velocity_ = v;
    // A non-finite velocity stays in the field only; Box2D keeps its previous one.
    if (link_.linked() && std::isfinite(v.x) && std::isfinite(v.y)) link_.body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

void Rigidbody2D::OnEnableInternal() { gameObject().world().GetSystem<Physics2D>().Add(*this); }

void Rigidbody2D::OnDisableInternal() {
    if (auto* physics = gameObject().world().FindSystem<Physics2D>()) physics->Remove(*this);
}

}  // namespace engine
