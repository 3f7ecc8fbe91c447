// Finding, creating, keeping and de-duplicating singleton components.
#include "framework/core/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/data/Register.h"
#include "support/TestWorld.h"

namespace singleton_test {

// Serves as the singleton under test. A look-up creates it when the scene has none, adopts one
// that is already placed, and removes extra ones. The tests follow this through object names,
// which gain a " (Singleton)" suffix, and through weak references that turn false once their
// target is destroyed. Timing matters throughout: a look-up destroys a duplicate at once, while
// other removals wait for the end of the frame.
class Probe : public VeyraEngine::DesignPatterns::Singleton<Probe> {
public:
    Probe() = default;
    Probe(const Probe& other) : Singleton(other) {}
};

namespace {

// The name registered here is the one given to the object that a first look-up creates.
const bool registered = engine::RegisterComponent<Probe, engine::MonoBehaviour>("Tests.Probe", "Tests", [](auto&) {});

using Probes = ::testing::Test;

class SingletonFixture : public ::testing::Test {
protected:
    testing_support::TestWorld world;
};

TEST_F(SingletonFixture, CreatedOnFirstUseUnderTheTypesFullName) {
    EXPECT_TRUE(Probe::IsMissingInScene());
    Probe* probe = Probe::Instance();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->gameObject().name(), "Tests.Probe (Singleton)");
    EXPECT_EQ(Probe::Instance(), probe);
    EXPECT_FALSE(Probe::IsMissingInScene());
    world.world().AddScene("Next", [](engine::World&) {});
    ASSERT_TRUE(world.world().LoadSceneNow("Next"));
    EXPECT_EQ(Probe::Instance(), probe) << "kept across scene loads";
}

TEST_F(SingletonFixture, AComponentInTheSceneIsFoundAndMarked) {
    engine::GameObject* placed = world.Create("Placed");
    Probe* probe = placed->AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance(), probe);
    EXPECT_EQ(placed->name(), "Placed (Singleton)");
    EXPECT_EQ(engine::GameObject::Find("Tests.Probe"), nullptr);
}

TEST_F(SingletonFixture, ALaterDuplicateIsDestroyed) {
    Probe* probe = Probe::Instance();
    // Found by a look-up: destroyed at once.
    engine::GameObject* second = world.Create("Second");
    // Switched off first, so that adding the component does not enable it yet; the duplicate comes
    // to life when the object is activated below.
    second->SetActive(false);
    second->AddComponent<Probe>();
    const engine::Ref<engine::GameObject> secondRef(second);
    second->SetActive(true);  // its OnEnable asks; it goes at the end of the frame
    EXPECT_TRUE(secondRef);
    EXPECT_EQ(Probe::Instance(), probe);
    EXPECT_FALSE(secondRef) << "the next look-up destroys it at once";

    engine::GameObject* third = world.Create("Third");
    const engine::Ref<engine::GameObject> thirdRef(third);
    // The new component is still valid when the call returns, as its object goes at the end of the
    // frame.
    EXPECT_NE(third->AddComponent<Probe>(), nullptr);
    world.Step();
    EXPECT_FALSE(thirdRef);
    EXPECT_EQ(Probe::Instance(), probe);
    // Creation gives the first suffix, and enabling the second and third objects adds one each.
    EXPECT_EQ(probe->gameObject().name(), "Tests.Probe (Singleton) (Singleton) (Singleton)")
        << "every enabling marks the instance's name";
}

TEST_F(SingletonFixture, DuplicatesInALoadedSceneKeepTheFirst) {
    world.world().AddScene("Twice", [](engine::World&) {
        engine::GameObject::Create("A")->AddComponent<Probe>();
        engine::GameObject::Create("B")->AddComponent<Probe>();
    });
    ASSERT_TRUE(world.world().LoadSceneNow("Twice"));
    Probe* probe = Probe::Instance();
    ASSERT_NE(probe, nullptr);
    // Tests how the name begins, since suffixes may follow it. The object created first wins.
    EXPECT_EQ(probe->gameObject().name().rfind("A", 0), 0u);
    EXPECT_EQ(engine::GameObject::Find("B"), nullptr);
}

TEST_F(SingletonFixture, DestroySingletonTakesEffectAtTheEndOfTheFrame) {
    Probe* first = Probe::Instance();
    const engine::Ref<Probe> firstRef(first);
    Probe::DestroySingleton();
    // Until the frame ends, the old instance is still the one returned, so no replacement appears
    // early.
    EXPECT_EQ(Probe::Instance(), first);
    world.Step();
    EXPECT_FALSE(firstRef);
    Probe* fresh = Probe::Instance();
    ASSERT_NE(fresh, nullptr);
    // The reference is true for a live object alone, so the look-up has made a new instance and
    // not returned the destroyed one.
    EXPECT_TRUE(engine::Ref<Probe>(fresh));
    EXPECT_EQ(fresh->gameObject().name(), "Tests.Probe (Singleton)");
}

}  // namespace
}  // namespace singleton_test
