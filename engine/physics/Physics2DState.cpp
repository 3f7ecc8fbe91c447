#include "engine/physics/Physics2DState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PlanarRotation.h"

namespace engine {

namespace {

// A flat box would be a degenerate polygon, which Box2D does not handle.
constexpr float kMinHalfSize = 1e-4f;

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Bad numbers from a scene or a script become the nearest shape Box2D accepts.
ColliderShape ShapeOf(const Collider2D& c, Vector2 scale) {
    ColliderShape s = c.Shape(scale);
    if (!Finite(s.center)) s.center = {};
    s.radius = std::isfinite(s.radius) ? std::fabs(s.radius) : 0.0f;
    auto half = [](float h) { return std::isfinite(h) ? std::max(std::fabs(h), kMinHalfSize) : kMinHalfSize; };
    s.halfSize = {half(s.halfSize.x), half(s.halfSize.y)};
    return s;
}

Vector2 ScaleOf(const Collider2D& c) { return c.transform().lossyScale(); }

void WriteShape(b2Shape& shape, const ColliderShape& s) {
    if (shape.GetType() == b2Shape::e_circle) {
        auto& circle = static_cast<b2CircleShape&>(shape);
        circle.m_p.Set(s.center.x, s.center.y);
        circle.m_radius = s.radius;
    } else {
        static_cast<b2PolygonShape&>(shape).SetAsBox(s.halfSize.x, s.halfSize.y, b2Vec2(s.center.x, s.center.y), 0);
    }
}

// Every dynamic body weighs 1 with its centre at its origin, whatever its shapes: Box2D gives a
// body without density no mass (and so no gravity), and a centre elsewhere would make a body that
// never moved read back a pose slightly off the one it was given.
void GiveUnitMass(b2Body& body) {
    if (body.GetType() != b2_dynamicBody) return;
    b2MassData mass;
    mass.mass = 1;
    mass.center.SetZero();
    mass.I = 0;
    body.SetMassData(&mass);
}

// Recomputes the broad-phase boxes after a shape changed in place.
void RefreshFixtures(b2Body& body) { body.SetTransform(body.GetPosition(), body.GetAngle()); }

}  // namespace

Physics2D::State::State() {
    // A body placed by its transform has no velocity and would fall asleep, freezing its contacts.
    world.SetAllowSleeping(false);
    world.SetContactListener(this);
    world.SetContactFilter(this);
}

// --- Bodies and fixtures ---------------------------------------------------------------------------

Rigidbody2D* Physics2D::State::BodyFor(const Collider2D& c, const Rigidbody2D* except) {
    for (const auto& comp : c.gameObject().components())
        if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb != except && rb->link_.linked()) return rb;
    return nullptr;
}

b2Body* Physics2D::State::CreateBody(Rigidbody2D& rb) {
    // Scene data is written straight into the fields: an unknown type simulates.
    if (rb.bodyType_ != RigidbodyType2D::Kinematic && rb.bodyType_ != RigidbodyType2D::Static)
        rb.bodyType_ = RigidbodyType2D::Dynamic;
    b2BodyDef def;
    def.type = rb.bodyType_ == RigidbodyType2D::Static ? b2_staticBody : b2_dynamicBody;
    def.allowSleep = false;
    if (Finite(rb.velocity_)) def.linearVelocity.Set(rb.velocity_.x, rb.velocity_.y);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    rb.link_.body = world.CreateBody(&def);
    rb.link_.x = rb.link_.y = rb.link_.angle = 0, rb.link_.rotation = {};
    SetBodySettings(rb);
    PushPose(rb.transform(), rb.link_);
    return rb.link_.body;
}

void Physics2D::State::SetBodySettings(Rigidbody2D& rb) {
    b2Body& body = *rb.link_.body;
    // Kinematic bodies are Box2D dynamic bodies too, so that they touch colliders without a body.
    const b2BodyType type = rb.bodyType_ == RigidbodyType2D::Static ? b2_staticBody : b2_dynamicBody;
    if (body.GetType() != type) body.SetType(type);
    GiveUnitMass(body);
    if (!std::isfinite(rb.gravityScale_)) rb.gravityScale_ = 0;
    body.SetGravityScale(rb.bodyType_ == RigidbodyType2D::Kinematic ? 0.0f : rb.gravityScale_);
}

void Physics2D::State::AttachShape(Collider2D& c, Rigidbody2D* rb) {
    b2Body* body = nullptr;
    if (rb) {
        body = rb->link_.body;
        c.link_.body = nullptr;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        body = c.link_.body = world.CreateBody(&def);
        c.link_.x = c.link_.y = c.link_.angle = 0, c.link_.rotation = {};
        PushPose(c.transform(), c.link_);
    }
    c.link_.scale = ScaleOf(c);
    const ColliderShape shape = ShapeOf(c, c.link_.scale);
    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape* b2shape = shape.kind == ColliderShape::Kind::Circle ? static_cast<b2Shape*>(&circle) : &box;
    WriteShape(*b2shape, shape);
    b2FixtureDef def;
    def.shape = b2shape;
    def.isSensor = c.isTrigger_;
    def.density = 0;  // see GiveUnitMass
    def.friction = 0.4f;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    c.link_.fixture = body->CreateFixture(&def);
    c.applied_ = shape;
}

void Physics2D::State::DetachShape(Collider2D& c) {
    if (c.link_.fixture) {
        b2Body* body = c.link_.fixture->GetBody();
        body->DestroyFixture(c.link_.fixture);
        GiveUnitMass(*body);  // Box2D recomputed it from the shapes left
    }
    if (c.link_.body) world.DestroyBody(c.link_.body);
    c.link_.fixture = nullptr;
    c.link_.body = nullptr;
}

// --- Keeping in step with the transforms -----------------------------------------------------------

void Physics2D::State::PushPose(Transform& t, detail::PhysicsLink& link) {
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    if (p.x == link.x && p.y == link.y && q == link.rotation) return;
    const float angle = q == link.rotation ? link.angle : detail::PlanarAngle(q);
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) return;
    link.body->SetTransform(b2Vec2(p.x, p.y), angle);
    link.x = p.x, link.y = p.y, link.angle = angle, link.rotation = q;
}

void Physics2D::State::Sync(bool full) {
    for (Rigidbody2D* rb : bodies) PushPose(rb->transform(), rb->link_);
    for (Collider2D* c : colliders) {
        detail::PhysicsLink& link = c->link_;
        if (link.body) PushPose(c->transform(), link);
        const Vector2 scale = ScaleOf(*c);
        if (!full && scale == link.scale) continue;
        link.scale = scale;
        b2Fixture& f = *link.fixture;
        if (f.IsSensor() != c->isTrigger_) f.SetSensor(c->isTrigger_);
        const ColliderShape shape = ShapeOf(*c, scale);
        if (shape == c->applied_) continue;
        WriteShape(*f.GetShape(), shape);
        c->applied_ = shape;
        RefreshFixtures(*f.GetBody());
    }
    syncedChanges = Transform::changeCount();
    dirty = false;
}

void Physics2D::State::ReadBack() {
    for (Rigidbody2D* rb : bodies) {
        if (rb->bodyType_ == RigidbodyType2D::Static) continue;
        detail::PhysicsLink& link = rb->link_;
        const b2Vec2 p = link.body->GetPosition();
        const float angle = link.body->GetAngle();
        Transform& t = rb->transform();
        if (p.x != link.x || p.y != link.y) t.position({p.x, p.y, t.position().z});
        if (angle != link.angle) detail::SetPlanarAngle(t, angle);
        link.x = p.x, link.y = p.y, link.angle = angle, link.rotation = t.rotation();
    }
    // The transforms just written match Box2D already.
    syncedChanges = Transform::changeCount();
}

// --- Box2D's calls ---------------------------------------------------------------------------------

void Physics2D::State::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (a->IsSensor() || b->IsSensor()) entered.emplace_back(ColliderOf(a), ColliderOf(b));
}

// Kinematic bodies must not be pushed, so their solid contacts get no response.
void Physics2D::State::PreSolve(b2Contact* contact, const b2Manifold*) {
    auto isKinematic = [](b2Body* body) {
        Rigidbody2D* rb = RigidbodyOf(body);
        return rb && rb->bodyType_ == RigidbodyType2D::Kinematic;
    };
    if (isKinematic(contact->GetFixtureA()->GetBody()) || isKinematic(contact->GetFixtureB()->GetBody()))
        contact->SetEnabled(false);
}

bool Physics2D::State::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // A collider without a body on a child of a body's object belongs with that body: they never touch.
    auto partOf = [](b2Fixture* child, b2Fixture* other) {
        Rigidbody2D* rb = RigidbodyOf(other->GetBody());
        Collider2D* c = ColliderOf(child);
        return c->link_.body && rb && c->transform().IsChildOf(rb->transform());
    };
    if (partOf(a, b) || partOf(b, a)) return false;
    return b2ContactFilter::ShouldCollide(a, b);
}

}  // namespace engine
