// Trigger enters: once per start of touching, on both objects, safe from calls that change the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/data/Register.h"

namespace {

using engine::RigidbodyType2D;

// Checks that the start of a trigger contact is reported to both objects, and what happens when a
// script changes the scene during such a report. The fixture places circles, the tests move the
// head's transform, and `FixedSteps` then runs the physics that finds the contact. Each `Toucher`
// appends its call to this shared log, which the tests compare, sorting it first where the order
// of the two calls does not matter. The log outlives a single test, so `SetUp` empties it.
std::vector<std::string> g_calls;

// Logs "object<-other"; `react` lets a test act from inside the call.
struct Toucher : engine::MonoBehaviour {
    std::function<void(engine::Collider2D&)> react;
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        // Names are copied as text before `react` runs, so the entry stays readable and counted
        // even when the reaction destroys either object.
        g_calls.push_back(name() + "<-" + other.name());
        if (react) react(other);
    }
};

// Runs with the file's static initialisation, ahead of the tests below, so `Toucher` is registered
// before a test adds or copies one.
const bool kRegistered =
    engine::RegisterComponent<Toucher, engine::MonoBehaviour>("Tests.Toucher", "Tests", [](auto&) {});

class TriggerEnterTest : public PhysicsFixture {
protected:
    void SetUp() override { g_calls.clear(); }

    // A head with a body and a trigger, and an item without a body, apart from each other.
    void Pair() {
        // The radii add up to 0.75 and the centres start 5 apart, so the pair overlaps while the
        // head's x is above 4.25 and below 5.75.
        head = Circle("head", {0, 0}, 0.5f);
        Body(head, RigidbodyType2D::Kinematic);
        headToucher = head->gameObject().AddComponent<Toucher>();
        item = Circle("item", {5, 0}, 0.25f);
        itemToucher = item->gameObject().AddComponent<Toucher>();
    }
    void MoveHead(float x) { head->transform().position({x, 0, 0}); }

    engine::CircleCollider2D *head = nullptr, *item = nullptr;
    Toucher *headToucher = nullptr, *itemToucher = nullptr;
};

TEST_F(TriggerEnterTest, OncePerStartOfTouchingOnBothObjects) {
    Pair();
    FixedSteps(2);
    EXPECT_TRUE(g_calls.empty());

    MoveHead(4.8f);
    FixedSteps(1);
    std::sort(g_calls.begin(), g_calls.end());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"head<-item", "item<-head"}));

    g_calls.clear();
    MoveHead(4.9f);  // still touching
    FixedSteps(5);
    EXPECT_TRUE(g_calls.empty());

    // Leaving and returning each get a step of their own, so that the separation is seen before
    // the head is back at the item.
    MoveHead(0);
    FixedSteps(1);
    MoveHead(5);
    FixedSteps(1);
    EXPECT_EQ(g_calls.size(), 2u) << "a second start of touching, a second call";
}

TEST_F(TriggerEnterTest, NeedsATriggerAndABodyOnOneSide) {
    // `headType` serves the item's body too when `itemBody` is set, and is not used when neither
    // has a body. The circles sit 0.5 apart with radii adding to 1, so every row overlaps and only
    // triggers and bodies decide the result.
    struct Case {
        const char* what;
        bool headBody;
        RigidbodyType2D headType;
        bool headTrigger, itemTrigger;
        bool itemBody;
        bool expectCalls;
    } cases[] = {
        {"dynamic trigger, bare trigger", true, RigidbodyType2D::Dynamic, true, true, false, true},
        {"kinematic trigger, bare solid", true, RigidbodyType2D::Kinematic, true, false, false, true},
        {"kinematic solid, bare trigger", true, RigidbodyType2D::Kinematic, false, true, false, true},
        {"dynamic solid, dynamic trigger", true, RigidbodyType2D::Dynamic, false, true, true, true},
        {"kinematic trigger, kinematic trigger", true, RigidbodyType2D::Kinematic, true, true, true, true},
        {"no bodies", false, RigidbodyType2D::Dynamic, true, true, false, false},
        {"no trigger", true, RigidbodyType2D::Dynamic, false, false, false, false},
        {"static body, bare trigger", true, RigidbodyType2D::Static, true, true, false, false},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        auto* h = Circle("head", {10, 10}, 0.5f, c.headTrigger);
        if (c.headBody) Body(h, c.headType);
        h->gameObject().AddComponent<Toucher>();
        auto* i = Circle("item", {10.5f, 10}, 0.5f, c.itemTrigger);
        if (c.itemBody) Body(i, c.headType);
        i->gameObject().AddComponent<Toucher>();
        FixedSteps(1);
        EXPECT_EQ(g_calls.size(), c.expectCalls ? 2u : 0u) << c.what;
        engine::DestroyImmediate(&h->gameObject());
        engine::DestroyImmediate(&i->gameObject());
    }
}

TEST_F(TriggerEnterTest, NeverFromASwitchedOffCollider) {
    Pair();
    item->enabled(false);
    MoveHead(5);
    FixedSteps(3);
    EXPECT_TRUE(g_calls.empty());

    item->enabled(true);  // switched on while overlapping: that is a start of touching
    FixedSteps(1);
    EXPECT_EQ(g_calls.size(), 2u);

    g_calls.clear();
    MoveHead(0);
    FixedSteps(1);
    item->gameObject().SetActive(false);
    MoveHead(5);
    FixedSteps(2);
    EXPECT_TRUE(g_calls.empty()) << "inactive object";
}

TEST_F(TriggerEnterTest, ACallThatSwitchesOffTheOtherColliderEndsTheDelivery) {
    Pair();
    // A second script on the head, after the one that eats the item.
    auto* second = head->gameObject().AddComponent<Toucher>();
    // One contact has three possible listeners here. The expected log pins the order: the head's
    // first script hears before the second and before the item, and disabling the collider stops
    // the other two.
    headToucher->react = [](engine::Collider2D& other) { other.enabled(false); };
    (void)second;
    MoveHead(5);
    FixedSteps(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"head<-item"}))
        << "neither the second script nor the item hears of it";
}

TEST_F(TriggerEnterTest, ACallThatDestroysObjectsAtOnceIsSafe) {
    Pair();
    auto* other = Circle("other", {5, 0.3f}, 0.25f);
    // A `Ref` turns false once its object is destroyed, which lets the reaction test each item
    // before destroying it, and the test check the outcome afterwards.
    engine::Ref<engine::GameObject> a(&item->gameObject()), b(&other->gameObject());
    // Whoever hears first destroys both items; the head touched both in the same step.
    auto destroyBoth = [a, b](engine::Collider2D&) {
        if (a) engine::DestroyImmediate(a.get());
        if (b) engine::DestroyImmediate(b.get());
    };
    headToucher->react = itemToucher->react = destroyBoth;
    other->gameObject().AddComponent<Toucher>()->react = destroyBoth;
    MoveHead(5);
    FixedSteps(1);
    EXPECT_EQ(g_calls.size(), 1u);
    EXPECT_FALSE(a);
    EXPECT_EQ(bodies(), 1);
    FixedSteps(2);
}

TEST_F(TriggerEnterTest, ACopyTouchesOnItsOwn) {
    Pair();
    auto* copy = engine::Instantiate(item->gameObject());
    copy->transform().position({-5, 0, 0});
    MoveHead(-5);
    FixedSteps(1);
    std::sort(g_calls.begin(), g_calls.end());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"head<-item(Clone)", "item(Clone)<-head"}));
    // Head, item and copy: a collider without a body component of its own still counts as one.
    EXPECT_EQ(bodies(), 3);
}

TEST_F(TriggerEnterTest, ChildCollidersNeverTouchTheirParentsBody) {
    Pair();
    auto* child = Circle("child", {0, 0}, 0.3f);
    child->transform().SetParent(&head->transform());
    FixedSteps(2);
    EXPECT_TRUE(g_calls.empty());
    // The child moves along and overlaps the item too, but it has no `Toucher`; a contact between
    // them would show as a third entry, `item<-child`.
    MoveHead(5);
    FixedSteps(1);
    EXPECT_EQ(g_calls.size(), 2u) << "the head touches the item, the child (no body) touches nothing";
}

}  // namespace
