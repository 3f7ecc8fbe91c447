// Linecast and OverlapPoint: the closest hit, starting inside, switched-off and moved colliders.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsFixture.h"

namespace {

using engine::Physics2D;
using engine::Vector2;

using LinecastTest = PhysicsFixture;

// Casts segments and points at circles and boxes and checks which collider is found and where. A
// hit carries the collider, point, normal, distance from the start and fraction of the segment,
// and reads as false when there is none. Triggers and solid colliders are both found. Many tests
// change a transform or a setting and query straight away without a step, so queries must see the
// present state. The last test compares casts with the boxes that BoxOf reports.
TEST_F(LinecastTest, ThroughATriggerCircleHitsItsNearSide) {
    auto* circle = Circle("item", {5, 0}, 1);
    const auto hit = Physics2D::Linecast({0, 0}, {10, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider(), circle);
    EXPECT_NEAR(hit.point().x, 4, 1e-4);
    EXPECT_NEAR(hit.point().y, 0, 1e-4);
    EXPECT_NEAR(hit.distance(), 4, 1e-4);
    // The near side is 4 along a segment of 10, hence 0.4. The normal points back towards the
    // start.
    EXPECT_NEAR(hit.fraction(), 0.4, 1e-5);
    EXPECT_NEAR(hit.normal().x, -1, 1e-4);

    EXPECT_FALSE(Physics2D::Linecast({0, 1.5f}, {10, 1.5f})) << "passes above the circle";
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {3.5f, 0})) << "ends before the circle";
}

TEST_F(LinecastTest, StartingInsideAColliderHitsItAtDistanceZero) {
    auto* circle = Circle("circle", {0, 0}, 1);
    auto* box = Box("box", {10, 0}, {2, 2});
    // Every start lies inside the expected shape, so the hit is the start itself. The last row has
    // equal ends, where a fraction worked out by dividing by the length would be NaN.
    struct Case {
        engine::Collider2D* expected;
        Vector2 from, to;
    } cases[] = {
        {circle, {0.5f, 0}, {5, 0}},      // outwards
        {circle, {0, 0.2f}, {0, -0.2f}},  // ends inside too
        {box, {10.5f, 0.5f}, {20, 0}},
        {box, {10, 0}, {10, 0}},  // no length at all
    };
    for (const Case& c : cases) {
        const auto hit = Physics2D::Linecast(c.from, c.to);
        ASSERT_TRUE(hit) << c.from.x << "," << c.from.y;
        EXPECT_EQ(hit.collider(), c.expected);
        EXPECT_EQ(hit.distance(), 0);
        EXPECT_EQ(hit.fraction(), 0);
        EXPECT_EQ(hit.point(), c.from);
    }
    EXPECT_FALSE(Physics2D::Linecast({5, 5}, {5, 5})) << "a point outside everything";
}

TEST_F(LinecastTest, ReportsTheClosestWhateverTheCreationOrder) {
    // Both creation orders are tried because a query that took the first shape it met would still
    // pass one of them. The shapes also differ in kind: the near one is a trigger, the far one
    // solid.
    for (bool nearFirst : {true, false}) {
        engine::CircleCollider2D *nearer, *farther;
        if (nearFirst) {
            nearer = Circle("near", {3, 0}, 0.5f);
            farther = Circle("far", {6, 0}, 0.5f, false);
        } else {
            farther = Circle("far", {6, 0}, 0.5f, false);
            nearer = Circle("near", {3, 0}, 0.5f);
        }
        EXPECT_EQ(Physics2D::Linecast({0, 0}, {10, 0}).collider(), nearer);
        // From the other end the far circle is the closer one, so closeness is measured from the
        // start of the segment.
        EXPECT_EQ(Physics2D::Linecast({10, 0}, {0, 0}).collider(), farther);
        // Removed at once, so that the next round does not find these two.
        engine::DestroyImmediate(&nearer->gameObject());
        engine::DestroyImmediate(&farther->gameObject());
    }
}

TEST_F(LinecastTest, FindsCollidersWhereTheirTransformsAreNow) {
    auto* circle = Circle("item", {5, 0}, 1);
    // The step lets physics place the circle at its first position, so the move below leaves that
    // place out of date.
    FixedSteps(1);
    circle->transform().position({5, 8, 0});  // no step in between
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {10, 0}));
    EXPECT_EQ(Physics2D::Linecast({0, 8}, {10, 8}).collider(), circle);

    // The radius follows the scale, as for a circle growing in from nothing.
    circle->transform().localScale({0, 0, 0});
    // At scale zero the circle has shrunk to nothing around y 8, so a cast 0.5 above its centre
    // misses.
    EXPECT_FALSE(Physics2D::Linecast({0, 8.5f}, {10, 8.5f}));
    circle->transform().localScale({0.5f, 0.5f, 0});
    // Scale 0.5 gives radius 0.5 and a top at y 8.5, between this cast and the next.
    EXPECT_FALSE(Physics2D::Linecast({0, 8.7f}, {10, 8.7f}));
    EXPECT_TRUE(Physics2D::Linecast({0, 8.4f}, {10, 8.4f}));

    // Moving the parent moves the child's collider.
    auto* parent = tw.Create("parent");
    // The circle keeps its world position of (5, 8) when it gets a parent. Moving the parent down
    // by 8 then brings it to (5, 0).
    circle->transform().SetParent(&parent->transform());
    parent->transform().position({0, -8, 0});
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {10, 0}).collider(), circle);
}

TEST_F(LinecastTest, ShapeSettingsApplyAtOnce) {
    auto* circle = Circle("item", {5, 0}, 1);
    circle->radius(3);
    // The near side is at 5 - 3 = 2.
    EXPECT_NEAR(Physics2D::Linecast({0, 0}, {10, 0}).distance(), 2, 1e-4);
    circle->offset({0, 10});
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {10, 0}));
    EXPECT_TRUE(Physics2D::Linecast({0, 10}, {10, 10}));

    auto* box = Box("box", {0, -5}, {2, 2});
    box->transform().eulerAngles({0, 0, 45});
    // A square of side 2 turned by 45 degrees points a corner at the start, half a diagonal from
    // its centre, which is the square root of 2.
    EXPECT_NEAR(Physics2D::Linecast({-5, -5}, {0, -5}).distance(), 5 - std::sqrt(2.0f), 0.02);
    box->size({4, 2});
    box->transform().eulerAngles({0, 0, 0});
    // Now 4 wide and straight again, the box reaches 2 from its centre, leaving 3 of the 5.
    EXPECT_NEAR(Physics2D::Linecast({-5, -5}, {0, -5}).distance(), 3, 0.02);
}

TEST_F(LinecastTest, SwitchedOffCollidersAreNotHit) {
    auto* circle = Circle("item", {5, 0}, 1);
    circle->enabled(false);
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {10, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
    circle->enabled(true);
    EXPECT_TRUE(Physics2D::Linecast({0, 0}, {10, 0}));
    // The collider itself is enabled here, so an inactive object alone must be enough to hide it.
    circle->gameObject().SetActive(false);
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {10, 0}));
}

TEST_F(LinecastTest, OverlapPointFindsTheColliderHoldingThePoint) {
    auto* circle = Circle("item", {5, 0}, 1);
    auto* box = Box("box", {-5, 0}, {2, 4}, true);
    EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0}), circle);
    EXPECT_EQ(Physics2D::OverlapPoint({-5.9f, 1.9f}), box);
    // The point is about 1.13 from the centre, beyond the radius of 1, though it is within 1 on
    // each axis.
    EXPECT_EQ(Physics2D::OverlapPoint({5.8f, 0.8f}), nullptr) << "inside the circle's box, outside the circle";
}

TEST_F(LinecastTest, BadNumbersGiveNoHit) {
    Circle("item", {0, 0}, 1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(Physics2D::Linecast({nan, 0}, {1, 0}));
    // The segment would run right through the circle at the origin, so this miss comes from the
    // infinite end.
    EXPECT_FALSE(Physics2D::Linecast({-5, 0}, {inf, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({nan, nan}), nullptr);

    // A collider whose transform went bad stays where it was last seen.
    auto* box = Box("box", {10, 0}, {2, 2});
    box->transform().position({nan, 0, 0});
    box->size({nan, -3});
    EXPECT_TRUE(Physics2D::Linecast({5, 0}, {15, 0}));
    // The bad position and size are still set, and stepping must cope with them too.
    FixedSteps(2);
}

TEST_F(LinecastTest, AHitReadsAsNoneOnceItsColliderIsGone) {
    auto* circle = Circle("item", {5, 0}, 1);
    const auto hit = Physics2D::Linecast({0, 0}, {10, 0});
    engine::DestroyImmediate(&circle->gameObject());
    // The hit was stored before the circle was destroyed, so it has to notice the loss when asked
    // instead of handing out a dangling pointer.
    EXPECT_EQ(hit.collider(), nullptr);
    EXPECT_FALSE(hit);
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {10, 0}));
}

// A sweep of segments of every length and direction around a collider: wherever the collider's
// box is clear of the segment, the cast does not hit the collider; where the cast hits it, the
// box is touched. Moved, turned, offset and scaled shapes, and a shape switched off.
TEST_F(LinecastTest, ASegmentClearOfAColliderBoxNeverHitsTheCollider) {
    auto* circle = Circle("circle", {0.3f, -0.2f}, 0.5f);
    circle->offset({0.4f, 0});
    // The body is dynamic and would fall if frames ran, but this test never steps, so the shapes
    // keep their places for the whole sweep.
    Body(circle)->rotation(35);
    circle->transform().localScale({1.5f, 1.5f, 1});
    auto* box = Box("box", {-2, 1}, {1, 0.6f}, true);
    box->transform().localEulerAngles({0, 0, 20});
    auto* off = Circle("off", {2, 2}, 0.5f);
    off->enabled(false);
    EXPECT_FALSE(Physics2D::BoxOf(*off)) << "not in the physics world";

    int hits = 0, skipped = 0;
    for (int i = 0; i < 4000; ++i) {
        // The segments come from a formula, so a failing index can be repeated. r grows from 0.2
        // to about 4.2 and scales both the start's spread and the length, and the unequal factors
        // inside sine and cosine keep varying the directions.
        const float a = 0.013f * static_cast<float>(i), r = 0.2f + 0.001f * static_cast<float>(i);
        const Vector2 from{r * std::cos(a) * 3, r * std::sin(a * 1.7f) * 2};
        const Vector2 to{from.x + std::cos(a * 3.1f) * 1.5f * r, from.y + std::sin(a * 2.3f) * 1.5f * r};
        const auto hit = Physics2D::Linecast(from, to);
        for (engine::Collider2D* c :
             {static_cast<engine::Collider2D*>(circle), static_cast<engine::Collider2D*>(box)}) {
            const auto shapeBox = Physics2D::BoxOf(*c);
            ASSERT_TRUE(shapeBox);
            const bool touches = shapeBox->Touches(from, to);
            // The rule goes one way only. A segment may touch the box without a hit, by crossing
            // an empty corner or by meeting the other shape first.
            if (hit.collider() == c) {
                ++hits;
                EXPECT_TRUE(touches) << "segment " << i << " hits " << c->name() << " outside its box";
            }
            // Adds one for each collider whose box the segment misses, so a single segment can
            // count twice.
            skipped += !touches;
        }
    }
    // Without these minimums the loop could pass with hardly any segment putting the rule to the
    // test.
    EXPECT_GT(hits, 200) << "the sweep reaches both shapes";
    EXPECT_GT(skipped, 2000) << "and passes them by";

    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // A caller that uses the box to skip casts must not skip on NaN, so the answer leans towards
    // touching.
    EXPECT_TRUE(Physics2D::BoxOf(*circle)->Touches({nan, 0}, {5, 5})) << "a bad number never rules a cast out";
}

}  // namespace
