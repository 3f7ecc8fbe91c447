// The world's index of active components by type stays what a walk over the scene would find.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/data/Register.h"
#include "support/TestWorld.h"

namespace {

struct Mark : engine::MonoBehaviour {
    // Declaring a copy constructor removes the implicit default one, so it is asked for
    // explicitly.
    Mark() = default;
    Mark(const Mark& o) : engine::MonoBehaviour(o) {}
};
struct SpecialMark : Mark {
    SpecialMark() = default;
    SpecialMark(const SpecialMark& o) : Mark(o) {}
};
// Asks the index from its own OnEnable, as singletons do.
struct Seeker : engine::MonoBehaviour {
    // Holds the count found by the hook, this component included if it was listed in time.
    std::size_t seen = 0;
    void OnEnable() override { seen = gameObject().world().activeComponents().Count<Seeker>(); }
};

// Runs during static initialisation, so the types are registered before a test builds its world.
// SpecialMark names Mark as its base.
const bool kRegistered = [] {
    engine::RegisterComponent<Mark, engine::MonoBehaviour>("Tests.Index.Mark", "Tests", [](auto&) {});
    engine::RegisterComponent<SpecialMark, Mark>("Tests.Index.SpecialMark", "Tests", [](auto&) {});
    engine::RegisterComponent<Seeker, engine::MonoBehaviour>("Tests.Index.Seeker", "Tests", [](auto&) {});
    return true;
}();

// What the index should say: a walk over every active object in creation order.
std::vector<Mark*> Walk(engine::World& world) {
    // The order is by object and then by component on that object. Empty slots in the object list
    // are skipped.
    std::vector<Mark*> out;
    for (const auto& go : world.objects())
        if (go && go->activeInHierarchy())
            for (Mark* m : go->GetComponents<Mark>()) out.push_back(m);
    return out;
}

TEST(ComponentIndex, FollowsEveryChangeOfTheScene) {
    testing_support::TestWorld tw;
    engine::World& world = tw.world();
    engine::ComponentIndex& index = world.activeComponents();
    // Compares lists of pointers, so a wrong order or a duplicate fails as much as a missing
    // component. With nothing active, First must give null.
    const auto agrees = [&](const char* step) {
        const std::vector<Mark*> expected = Walk(world);
        EXPECT_EQ(index.All<Mark>(), expected) << step;
        EXPECT_EQ(index.First<Mark>(), expected.empty() ? nullptr : expected.front()) << step;
    };

    engine::GameObject* a = tw.Create("a");
    engine::GameObject* b = tw.Create("b");
    engine::GameObject* child = tw.Create("child", &b->transform());
    b->AddComponent<Mark>();
    EXPECT_EQ(index.Count<Mark>(), 1u);
    // A type first seen after the first look-up of Mark, and a component on an earlier object.
    child->AddComponent<SpecialMark>();
    a->AddComponent<Mark>();
    agrees("added");
    // Object a was created before b, so its Mark comes first although it was added last.
    ASSERT_EQ(index.First<Mark>()->gameObject().name(), "a") << "creation order is by object first";
    EXPECT_EQ(index.Count<SpecialMark>(), 1u);

    b->SetActive(false);
    agrees("parent deactivated");
    EXPECT_EQ(index.Count<SpecialMark>(), 0u);
    // The SpecialMark becomes active again through the move alone, with no SetActive call on its
    // object.
    child->transform().SetParent(&a->transform());
    agrees("moved out from under the inactive parent");
    b->SetActive(true);
    child->SetActive(false);
    agrees("reactivated, child off");
    child->SetActive(true);

    engine::DestroyImmediate(a->GetComponent<Mark>());
    agrees("component destroyed");
    engine::Destroy(b);
    // Object b still counts as active here, so both the walk and the index must go on listing its
    // Mark.
    agrees("destroy pending until the frame ends");
    tw.Step();
    agrees("destroyed with the frame");

    engine::GameObject* copy = engine::Instantiate(*child);
    EXPECT_EQ(index.Count<SpecialMark>(), 2u);
    engine::DestroyImmediate(a);
    agrees("hierarchy destroyed");
    // The child hangs under a, so its mark went with a. The copy's mark is left, which shows that
    // the copy was not placed under a.
    EXPECT_EQ(index.First<SpecialMark>(), copy->GetComponent<SpecialMark>());
}

TEST(ComponentIndex, ComponentsAreListedBeforeTheirHooksRun) {
    testing_support::TestWorld tw;
    Seeker* first = tw.Create("first")->AddComponent<Seeker>();
    EXPECT_EQ(first->seen, 1u);
    engine::GameObject* later = tw.Create("later");
    later->SetActive(false);
    Seeker* second = later->AddComponent<Seeker>();
    later->SetActive(true);
    // OnEnable waits until the object is switched on. By then the first Seeker and this one are
    // both listed, which makes 2.
    EXPECT_EQ(second->seen, 2u);
}

}  // namespace
