// Behaviour lifecycle: hooks in frame order, activity down the hierarchy, destroys, pause and quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/data/Register.h"
#include "support/TestWorld.h"

namespace {

// Shared by the recorders and kept between tests, so SetUp empties it.
std::vector<std::string> g_calls;

// Each hook reads the label when it is called. Awake and OnEnable run inside AddComponent, before
// a test can set a label, so they are logged as "r".
struct Recorder : engine::MonoBehaviour {
    std::string label = "r";
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void FixedUpdate() override { g_calls.push_back(label + ".FixedUpdate"); }
    void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_calls.push_back(label + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { g_calls.push_back(label + ".Quit"); }
};

const bool kRegistered = engine::RegisterComponent<Recorder, engine::MonoBehaviour>(
    "Tests.Recorder", "Tests", [](auto& t) { t.Field("label", &Recorder::label); });

// Starts and updates, and says that Update is its only frame hook.
struct UpdateOnly final : engine::MonoBehaviour {
    std::string label = "u";
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    // Gives the mask worked out from the hooks this type overrides. A hook left out of the mask
    // would not be expected to run, so the mask has to match the overrides.
    std::uint8_t frameHooks() const override { return engine::FrameHooksOf<UpdateOnly>(); }
};
// Checked at compile time: Start is overridden too but is no frame hook, so only the Update bit is
// set.
static_assert(engine::FrameHooksOf<UpdateOnly>() == engine::MonoBehaviour::kUpdate);
static_assert(engine::FrameHooksOf<Recorder>() ==
              (engine::MonoBehaviour::kFixedUpdate | engine::MonoBehaviour::kUpdate |
               engine::MonoBehaviour::kLateUpdate));

// The test framework makes a new fixture, and so a new world, for each test. The world is built
// before SetUp runs, so the log starts empty after it.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    testing_support::TestWorld tw;
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    auto* go = tw.Create("a");
    go->AddComponent<Recorder>();
    // On an active object both hooks run within AddComponent; Start waits for the next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    tw.Step();  // 1/60 s: no fixed step is due yet
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
    g_calls.clear();
    tw.Step();  // 2/60 s passes 0.02: one fixed step before Update
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DeclaredHooksKeepTheOrderOfRegistration) {
    auto* go = tw.Create("a");
    go->AddComponent<Recorder>()->label = "r1";
    go->AddComponent<UpdateOnly>();
    auto* later = go->AddComponent<UpdateOnly>();
    later->label = "v";
    // Switched off before its first frame, so it gets neither Start nor Update in the step below.
    later->enabled(false);
    go->AddComponent<Recorder>()->label = "r2";
    g_calls.clear();
    tw.Step();
    // The phases go across the behaviours: the Starts come first, then the Updates, then the
    // LateUpdates, each in the order of adding. "u" is absent from the last phase because it
    // declares Update alone.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r1.Start", "u.Start", "r2.Start", "r1.Update", "u.Update",
                                                 "r2.Update", "r1.LateUpdate", "r2.LateUpdate"}));
    // Enabled later, it starts then, and updates in its place among the others.
    later->enabled(true);
    g_calls.clear();
    tw.Step();
    // "v" starts after the fixed step and before the first Update. It then updates between "u" and
    // "r2", the place it got when it was added, not at the end where enabling it late might put
    // it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r1.FixedUpdate", "r2.FixedUpdate", "v.Start", "r1.Update", "u.Update",
                                                 "v.Update", "r2.Update", "r1.LateUpdate", "r2.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivityFollowsTheHierarchy) {
    auto* parent = tw.Create("parent");
    auto* child = tw.Create("child", &parent->transform());
    // Must come before AddComponent: on an active object Awake would run at once.
    parent->SetActive(false);
    child->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty()) << "no Awake on an inactive object";
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    parent->SetActive(false);
    // Only OnDisable follows the second switch-off. The child's own flag is untouched throughout,
    // which is why activeSelf stays true while activeInHierarchy is false.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndImmediateDoesNot) {
    auto* a = tw.Create("a");
    auto* recorder = a->AddComponent<Recorder>();
    // A Ref reads as none once its target is destroyed; the raw pointer gives no such sign, so the
    // checks go through the Ref.
    engine::Ref<Recorder> ref(recorder);
    engine::Destroy(a);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    tw.Step();
    EXPECT_FALSE(ref);
    // Only the last entry is compared, since the log also holds the hooks that ran earlier in this
    // test.
    EXPECT_EQ(g_calls.back(), "r.OnDestroy");

    auto* b = tw.Create("b");
    engine::Ref<engine::GameObject> bref(b);
    // No Step follows, so the check below holds only if the object goes within this call.
    engine::DestroyImmediate(b);
    EXPECT_FALSE(bref);
}

TEST_F(LifecycleTest, DelayedDestroyUsesGameTime) {
    auto* a = tw.Create("a");
    engine::Ref<engine::GameObject> ref(a);
    // The checks fall at 0.4 s and 0.6 s, 0.1 s to either side of the delay, so they don't hinge
    // on the exact frame in which it runs out.
    engine::Destroy(a, 0.5f);
    tw.RunFor(0.4);
    EXPECT_TRUE(ref);
    tw.RunFor(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, PauseAndQuitReachEveryLiveBehaviour) {
    tw.Create("a")->AddComponent<Recorder>();
    g_calls.clear();
    tw.world().SetPaused(true);
    tw.world().SetPaused(true);  // no second call for the same state
    tw.world().SetPaused(false);
    tw.world().Quit();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Pause", "r.Resume", "r.Quit"}));
}

TEST_F(LifecycleTest, TransformKeepsWorldPlacementWhenReparented) {
    auto* parent = tw.Create("p");
    parent->transform().position({1, 2, 0});
    parent->transform().localScale({2, 2, 1});
    parent->transform().eulerAngles({0, 0, 90});
    auto* child = tw.Create("c");
    child->transform().position({3, 2, 0});
    // The child keeps its world place, so its local one is worked out anew. It lies (2, 0) from
    // the parent at (1, 2); turning that back by 90 degrees gives (0, -2), and dividing by the
    // scale of 2 gives (0, -1).
    child->transform().SetParent(&parent->transform());
    const auto p = child->transform().position();
    EXPECT_NEAR(p.x, 3, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(child->transform().localPosition().y, -1, 1e-5) << "rotated and scaled into the parent";
    EXPECT_NEAR(child->transform().eulerAngles().z, 0, 1e-3);
    parent->transform().eulerAngles({0, 0, -90});
    EXPECT_NEAR(parent->transform().eulerAngles().z, 270, 1e-3) << "angles read back in 0..360";
}

TEST_F(LifecycleTest, FindsComponentsAcrossTheScene) {
    auto* a = tw.Create("a");
    a->AddComponent<Recorder>()->label = "a";
    auto* b = tw.Create("b", &a->transform());
    b->AddComponent<Recorder>()->label = "b";
    b->SetActive(false);
    // The search starts at the object itself, so a's own recorder is the one found; b's is skipped
    // as inactive unless true is passed.
    EXPECT_EQ(a->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(a->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The upward search also starts at the object itself, so b's own recorder wins over its
    // parent's, although b is inactive.
    EXPECT_EQ(b->GetComponentInParent<Recorder>()->label, "b");
    EXPECT_EQ(engine::GameObject::Find("b"), nullptr) << "Find sees active objects only";
    EXPECT_EQ(engine::GameObject::Find("a"), a);
}

}  // namespace
