/*
 * Mirrors enabled bodies and colliders into a Box2D world, steps it and answers point, line and
 * box queries. Each linked component has a place in the state's lists and pointers into Box2D, and
 * both must be given up together. A step syncs, simulates, reads results back and only then calls
 * scripts, because Box2D forbids creating or destroying bodies while it is stepping. Queries first
 * sync pending changes.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2DState.h"

namespace engine {

namespace {

// Solver passes per step: more make contacts and joints stiffer but cost more time.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D's ray cast needs a direction; shorter casts only test their start point.
constexpr float kMinCastLengthSquared = 1e-12f;
// Far more than a cast's rounding, far less than anything the game draws.
constexpr float kBoxMargin = 1e-3f;

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Box2D reports fixtures in no particular order, so each hit cuts the ray short at itself and the
// last one stored is the nearest. A null fixture means a miss.
struct ClosestRayHit final : b2RayCastCallback {
    b2Fixture* fixture = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float t) override {
        fixture = f, point = p, normal = n, fraction = t;
        return t;  // only closer hits from here on
    }
};

// The box query only proposes candidates; TestPoint decides on the real shape. Returning false
// ends the search, so where colliders overlap the first one visited wins.
struct PointQuery final : b2QueryCallback {
    b2Vec2 point;
    b2Fixture* found = nullptr;
    bool ReportFixture(b2Fixture* f) override {
        if (!f->TestPoint(point)) return true;
        found = f;
        return false;
    }
};

bool Touchable(const Ref<Collider2D>& c) { return c && c->isActiveAndEnabled(); }

}  // namespace

Physics2D::Physics2D() : state_(std::make_unique<State>()) {}

Physics2D::~Physics2D() {
    // Normally every component has left by now (objects die before systems); never leave a
    // component pointing into the freed Box2D world.
    for (Rigidbody2D* rb : state_->bodies) rb->link_.Clear();
    for (Collider2D* c : state_->colliders) c->link_.Clear();
}

// Includes the static bodies of colliders without a Rigidbody2D, so it can exceed the number of
// rigid bodies.
int Physics2D::bodyCount() const { return state_->world.GetBodyCount(); }

// --- Membership ------------------------------------------------------------------------------------

void Physics2D::Add(Rigidbody2D& rb) {
    // A repeated Add would otherwise create a second body and a second list entry.
    if (rb.link_.linked()) return;
    State& s = *state_;
    s.CreateBody(rb);
    // Taken before the push, so it is the index the body is about to get: 3 when three are already
    // listed.
    rb.link_.slot = static_cast<int>(s.bodies.size());
    s.bodies.push_back(&rb);
    // The object's colliders move from their own static bodies onto this one.
    for (const auto& comp : rb.gameObject().components())
        if (auto* c = dynamic_cast<Collider2D*>(comp.get()); c && c->link_.linked() && c->link_.body) {
            // A Box2D fixture cannot change its body, so it is taken off the old one and made
            // again on the new one.
            s.DetachShape(*c);
            s.AttachShape(*c, &rb);
        }
}

void Physics2D::Remove(Rigidbody2D& rb) {
    if (!rb.link_.linked()) return;
    State& s = *state_;
    b2Body* body = rb.link_.body;
    // The velocity lives in Box2D while linked and must be saved before the body goes. A static
    // body reports zero, which would wipe the stored value.
    if (rb.bodyType_ != RigidbodyType2D::Static) {
        const b2Vec2 v = body->GetLinearVelocity();
        rb.velocity_ = {v.x, v.y};
    }
    for (const auto& comp : rb.gameObject().components())
        if (auto* c = dynamic_cast<Collider2D*>(comp.get());
            c && c->link_.linked() && c->link_.fixture && c->link_.fixture->GetBody() == body) {
            // Must precede DestroyBody, which frees every fixture still on the body and would
            // leave the collider's link dangling.
            s.DetachShape(*c);
            s.AttachShape(*c, State::BodyFor(*c, &rb));
        }
    s.world.DestroyBody(body);
    State::Unlist(s.bodies, rb);
}

void Physics2D::Add(Collider2D& c) {
    if (c.link_.linked()) return;
    State& s = *state_;
    s.AttachShape(c, State::BodyFor(c));
    c.link_.slot = static_cast<int>(s.colliders.size());
    s.colliders.push_back(&c);
}

void Physics2D::Remove(Collider2D& c) {
    if (!c.link_.linked()) return;
    state_->DetachShape(c);
    State::Unlist(state_->colliders, c);
}

void Physics2D::BodySettingsChanged(Rigidbody2D& rb) {
    if (rb.link_.linked()) state_->SetBodySettings(rb);
}

void Physics2D::MarkDirty() { state_->dirty = true; }

void Physics2D::ObjectDestroyed(World&, GameObject& go) {
    // Colliders and bodies leave when they are switched off; this catches anything left over.
    for (const auto& comp : go.components())
        if (auto* c = dynamic_cast<Collider2D*>(comp.get())) Remove(*c);
    // The colliders are unlinked by now, so removing the body does not rebuild their shapes on
    // another one.
    for (const auto& comp : go.components())
        if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get())) Remove(*rb);
}

// --- The step --------------------------------------------------------------------------------------

void Physics2D::FixedStep(World&, float dt) {
    State& s = *state_;
    // Lone colliders bring static bodies of their own, so a count of zero means there is nothing
    // to simulate.
    if (s.world.GetBodyCount() == 0) return;
    s.Sync(true);
    // Emptied before the step so that DeliverTriggers() sees only the pairs this step adds.
    s.entered.clear();
    s.world.Step(dt, kVelocityIterations, kPositionIterations);
    s.ReadBack();
    s.DeliverTriggers();
}

void Physics2D::State::DeliverTriggers() {
    State& s = *this;
    // Each call may switch off or destroy colliders: every later call involving them is dropped.
    auto deliver = [&s](const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
        if (!Touchable(self) || !Touchable(other)) return;
        s.receivers.clear();
        // The scripts are gathered first because a callback may add or remove components, which
        // would upset a loop running over the object's own list.
        for (const auto& comp : self->gameObject().components())
            if (auto* mb = dynamic_cast<MonoBehaviour*>(comp.get())) s.receivers.emplace_back(mb);
        for (const Ref<MonoBehaviour>& r : s.receivers) {
            if (!Touchable(self) || !Touchable(other)) break;
            if (MonoBehaviour* mb = r.get()) mb->OnTriggerEnter2D(*other);
        }
        s.receivers.clear();
    };
    for (std::size_t i = 0; i < s.entered.size(); ++i) {
        // Copies the pair, so it stays valid whatever happens to the list during the calls.
        const auto [a, b] = s.entered[i];
        deliver(a, b);
        // Each side hears about the other, and this second call checks both again in case the
        // first switched one off.
        deliver(b, a);
    }
    s.entered.clear();
}

// --- Queries ---------------------------------------------------------------------------------------

RaycastHit2D Physics2D::Linecast(Vector2 from, Vector2 to) {
    // Without a current world or a physics system, the static queries answer as a miss.
    if (!World::HasCurrent()) return {};
    Physics2D* physics = World::Current().FindSystem<Physics2D>();
    return physics ? physics->Cast(from, to) : RaycastHit2D{};
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    if (!World::HasCurrent()) return nullptr;
    Physics2D* physics = World::Current().FindSystem<Physics2D>();
    return physics ? physics->ColliderAt(point) : nullptr;
}

Collider2D* Physics2D::ColliderAt(Vector2 point) {
    if (!Finite(point)) return nullptr;
    State& s = *state_;
    s.SyncIfChanged();
    PointQuery query;
    query.point.Set(point.x, point.y);
    b2AABB box;
    // A box of zero size at the point limits the search to fixtures whose own boxes contain it.
    box.lowerBound = box.upperBound = query.point;
    s.world.QueryAABB(&query, box);
    return query.found ? State::ColliderOf(query.found) : nullptr;
}

std::optional<ShapeBox> Physics2D::BoxOf(const Collider2D& collider) {
    if (!World::HasCurrent()) return std::nullopt;
    Physics2D* physics = World::Current().FindSystem<Physics2D>();
    return physics ? physics->BoxOfShape(collider) : std::nullopt;
}

std::optional<ShapeBox> Physics2D::BoxOfShape(const Collider2D& collider) {
    if (!collider.link_.linked() || !collider.link_.fixture) return std::nullopt;
    state_->SyncIfChanged();
    // Box2D's own box of the shape (swept over the last step, so never smaller than the shape),
    // widened for the rounding of the casts' own arithmetic.
    const b2AABB& box = collider.link_.fixture->GetAABB(0);
    return ShapeBox{{box.lowerBound.x - kBoxMargin, box.lowerBound.y - kBoxMargin},
                    {box.upperBound.x + kBoxMargin, box.upperBound.y + kBoxMargin}};
}

// Clips the segment against the box's slabs; a comparison with a not-a-number never clips.
bool ShapeBox::Touches(Vector2 a, Vector2 b) const {
    // The part of the segment inside every slab so far, as fractions of its length. From (0, 0) to
    // (10, 5) with a box of x 2..4 and y 3..4, x allows 0.2..0.4 and y 0.6..0.8; enter 0.6 exceeds
    // leave 0.4, so it misses.
    float enter = 0, leave = 1;
    const float from[2] = {a.x, a.y}, to[2] = {b.x, b.y}, low[2] = {min.x, min.y}, high[2] = {max.x, max.y};
    for (int axis = 0; axis < 2; ++axis) {
        const float d = to[axis] - from[axis];
        // Parallel to this slab, so dividing by d is impossible: the segment is either within it
        // all along or misses. Lying on the edge counts as touching.
        if (d == 0) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
            continue;
        }
        float t0 = (low[axis] - from[axis]) / d, t1 = (high[axis] - from[axis]) / d;
        // Travelling in the negative direction meets the high edge first.
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) enter = t0;
        if (t1 < leave) leave = t1;
        if (enter > leave) return false;
    }
    return true;
}

RaycastHit2D Physics2D::Cast(Vector2 from, Vector2 to) {
    if (!Finite(from) || !Finite(to)) return {};
    const Vector2 d = to - from;
    const float length = d.magnitude();
    // A cast of zero length keeps a zero direction instead of dividing by zero.
    const Vector2 direction = length > 0 ? d / length : Vector2{};
    // Box2D's cast does not see a shape it starts in.
    if (Collider2D* inside = ColliderAt(from)) return {inside, from, -direction, 0, 0};
    if (d.sqrMagnitude() < kMinCastLengthSquared) return {};
    ClosestRayHit hit;
    // Relies on the ColliderAt() call above having synced pending changes; without it the ray
    // would meet outdated shapes.
    state_->world.RayCast(&hit, b2Vec2(from.x, from.y), b2Vec2(to.x, to.y));
    if (!hit.fixture) return {};
    // The fraction runs from 0 at the start to 1 at the end: 0.25 of a cast of length 10 is a
    // distance of 2.5.
    return {State::ColliderOf(hit.fixture),
            {hit.point.x, hit.point.y},
            {hit.normal.x, hit.normal.y},
            hit.fraction * length,
            hit.fraction};
}

}  // namespace engine
