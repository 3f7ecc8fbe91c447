// Physics bodies: made and removed with their objects, scene fields, falling and landing, placement.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace {

using engine::Physics2D;
using engine::RigidbodyType2D;

using BodyLifetimeTest = PhysicsFixture;

// Builds objects with the fixture's helpers, then checks the number of bodies, what linecasts hit
// and where transforms end up. A collider without a rigidbody gets a static body of its own, and
// one beside a rigidbody shares that body. Destroy acts at the end of the frame and
// DestroyImmediate at once, which decides whether a Step is needed before counting. Fixed steps
// last 0.02 seconds, so 50 of them make one second of movement.
TEST_F(BodyLifetimeTest, DestroyingAnObjectRemovesItsBody) {
    auto* a = Circle("a", {5, 0}, 1);
    Body(a);
    auto* b = Circle("b", {-5, 0}, 1);
    FixedSteps(1);
    EXPECT_EQ(bodies(), 2) << "one body for the rigidbody and its collider, one static for the bare collider";

    engine::Destroy(&a->gameObject());
    EXPECT_TRUE(Physics2D::Linecast({0, 0}, {10, 0})) << "Destroy waits for the end of the frame";
    tw.Step();
    EXPECT_EQ(bodies(), 1);
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {10, 0}));

    engine::DestroyImmediate(b);  // the collider alone
    EXPECT_EQ(bodies(), 0);
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {-10, 0}));
    // Steps the emptied world, to show that the simulation no longer depends on the removed
    // bodies.
    FixedSteps(2);
}

TEST_F(BodyLifetimeTest, CollidersFollowTheirObjectsBodyComingAndGoing) {
    auto* c = Circle("c", {5, 0}, 1);
    // No step has run yet, so the count has to be right as soon as the component is added.
    EXPECT_EQ(bodies(), 1);
    auto* rb = Body(c, RigidbodyType2D::Kinematic);
    EXPECT_EQ(bodies(), 1) << "the collider moved onto the rigidbody";
    EXPECT_TRUE(Physics2D::Linecast({0, 0}, {10, 0}));
    engine::DestroyImmediate(rb);
    EXPECT_EQ(bodies(), 1) << "back on a static body of its own";
    // Compares the collider itself, since the count alone would not show that it is attached
    // again.
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {10, 0}).collider(), c);

    c->gameObject().SetActive(false);
    EXPECT_EQ(bodies(), 0);
    c->gameObject().SetActive(true);
    EXPECT_EQ(bodies(), 1);
}

TEST_F(BodyLifetimeTest, SceneObjectsComeWithTheirFieldsAndLeaveWithTheScene) {
    // Body types are stored as numbers: 1 reads back as Kinematic below, and 7 matches no type.
    ASSERT_TRUE(tw.LoadSceneJson("Field", R"({"objects": [
        {"name": "Head", "position": [1, 2, 0], "components": [
            {"type": "engine.CircleCollider2D", "fields": {"radius": 0.75, "isTrigger": true, "offset": [0.5, 0]}},
            {"type": "engine.Rigidbody2D", "fields": {"bodyType": 1, "gravityScale": 0.5}}]},
        {"name": "Wall", "position": [0, -4, 0], "components": [
            {"type": "engine.BoxCollider2D", "fields": {"size": [10, 1]}}]},
        {"name": "Odd", "position": [0, 20, 0], "components": [
            {"type": "engine.Rigidbody2D", "fields": {"bodyType": 7}}]}
    ]})"));
    // Head's circle and rigidbody share one body, Wall's bare collider has a static one, and Odd
    // has a body without any collider.
    EXPECT_EQ(bodies(), 3);
    EXPECT_EQ(engine::GameObject::Find("Odd")->GetComponent<engine::Rigidbody2D>()->bodyType(),
              RigidbodyType2D::Dynamic)
        << "an unknown body type simulates";
    auto* head = engine::GameObject::Find("Head");
    ASSERT_NE(head, nullptr);
    auto* circle = head->GetComponent<engine::CircleCollider2D>();
    EXPECT_EQ(circle->radius(), 0.75f);
    EXPECT_TRUE(circle->isTrigger());
    EXPECT_EQ(head->GetComponent<engine::Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
    // The object's x of 1 plus the offset of 0.5 puts the centre at 1.5. The near side is then at
    // 0.75, which is 5.75 from the start at -5.
    EXPECT_NEAR(Physics2D::Linecast({-5, 2}, {5, 2}).distance(), 5.75f, 1e-4) << "centre at x 1.5";
    // The wall is 1 high around y -4, so its underside is at -4.5, 5.5 above the start.
    EXPECT_NEAR(Physics2D::Linecast({0, -10}, {0, 0}).distance(), 5.5f, 0.02);

    ASSERT_TRUE(tw.LoadSceneJson("Empty", R"({"objects": []})"));
    EXPECT_EQ(bodies(), 0);
    EXPECT_FALSE(Physics2D::Linecast({-5, 2}, {5, 2}));
}

TEST_F(BodyLifetimeTest, AWorldWithLiveBodiesShutsDownCleanly) {
    // Held by pointer so that it can be destroyed while the fixture's own world is still alive.
    auto world = std::make_unique<testing_support::TestWorld>();
    for (int i = 0; i < 20; ++i) {
        auto* go = world->Create("c");
        go->transform().position({static_cast<float>(i % 5) * 0.2f, 0, 0});
        go->AddComponent<engine::CircleCollider2D>()->isTrigger(true);
        // Twenty circles share five places, four on each, and every second one has a rigidbody.
        // Shapes therefore overlap at the moment the world is torn down.
        if (i % 2) go->AddComponent<engine::Rigidbody2D>();
    }
    world->Step(5);
    world.reset();
    // With the inner world gone, the static query has to be answered by the outer one.
    EXPECT_FALSE(Physics2D::Linecast({-5, 0}, {5, 0})) << "the outer world has no colliders";
}

TEST_F(BodyLifetimeTest, OnlyDynamicBodiesFall) {
    struct Case {
        RigidbodyType2D type;
        float gravityScale;
        bool falls;
    } cases[] = {
        {RigidbodyType2D::Dynamic, 0, false},
        {RigidbodyType2D::Dynamic, 1, true},
        {RigidbodyType2D::Kinematic, 1, false},
        {RigidbodyType2D::Static, 1, false},
    };
    for (const Case& c : cases) {
        auto* circle = Circle("c", {0.25f, 3}, 0.5f);
        auto* rb = Body(circle, c.type);
        rb->gravityScale(c.gravityScale);
        // Ten steps are 0.2 seconds, in which a falling body must drop by more than 0.1. The
        // others are compared exactly, which works because 0.25 and 3 have exact float values.
        FixedSteps(10);
        const engine::Vector3 p = circle->transform().position();
        EXPECT_EQ(p.x, 0.25f);
        if (c.falls) EXPECT_LT(p.y, 2.9f);
        else EXPECT_EQ(p.y, 3.0f) << "placed bodies stay exactly where they were put";
        engine::DestroyImmediate(&circle->gameObject());
    }
}

TEST_F(BodyLifetimeTest, DynamicBodiesLandOnSolidCollidersKinematicOnesPassThrough) {
    Box("floor", {0, 0}, {20, 1});
    auto* ball = Circle("ball", {-2, 3}, 0.5f, false);
    Body(ball)->gravityScale(1);
    auto* ghost = Circle("ghost", {2, 3}, 0.5f, false);
    Body(ghost, RigidbodyType2D::Kinematic)->velocity({0, -2});
    // 150 steps are 3 seconds. That lets the ball settle with its centre at 0.5 + 0.5 = 1, while
    // the ghost moves at -2 from 3 to -3, straight through the floor.
    FixedSteps(150);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f) << "resting on the floor's top at 0.5";
    EXPECT_NEAR(ball->transform().position().x, -2.0f, 1e-4f);
    EXPECT_NEAR(ghost->transform().position().y, 3 - 2 * 3.0f, 1e-3f);
}

TEST_F(BodyLifetimeTest, BodiesTakeTheirTransformsTurnAndPosition) {
    auto* box = Box("b", {0, 0}, {4, 0.5f});
    auto* rb = Body(box, RigidbodyType2D::Kinematic);
    rb->rotation(90);
    EXPECT_NEAR(rb->rotation(), 90, 1e-3);
    rb->position({3, 0});
    FixedSteps(1);
    // Turned by 90 degrees, the box is 0.5 wide around x 3, so its side is at 2.75. Lying flat it
    // would reach only to y 0.25 and the cast at 1.5 would miss it.
    EXPECT_NEAR(Physics2D::Linecast({0, 1.5f}, {10, 1.5f}).distance(), 2.75f, 0.02) << "the long side stands upright";
    EXPECT_NEAR(rb->rotation(), 90, 1e-3);
    rb->rotation(-90);
    // An angle set as -90 reads back as the same turn in positive degrees.
    EXPECT_NEAR(rb->rotation(), 270, 1e-3);

    rb->velocity({1, 0});
    FixedSteps(50);
    EXPECT_NEAR(rb->position().x, 4, 1e-3) << "a kinematic body moves by its velocity";
}

}  // namespace
