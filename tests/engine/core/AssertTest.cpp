// Debug-build checks on handles and world bookkeeping that a wrong caller can break.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInternals.h"
#include "support/TestWorld.h"

namespace {

struct Plain : engine::MonoBehaviour {
    int value = 7;
};

TEST(Asserts, AnEmptyOrStaleRefReadsAsNoneButCannotBeReachedThrough) {
    testing_support::TestWorld tw;
    engine::GameObject* go = tw.Create("target");
    engine::Ref<Plain> stale(go->AddComponent<Plain>());
    EXPECT_EQ(stale->value, 7);
    // Destroy only marks the object; it goes when the frame ends, so without the Step below the
    // ref would still read as live.
    engine::Destroy(go);
    tw.Step();
    const engine::Ref<Plain> empty;
    // The cast gives both pointers one const type, which the braced list needs to deduce its
    // element type.
    for (const engine::Ref<Plain>* ref : {&empty, static_cast<const engine::Ref<Plain>*>(&stale)}) {
        // Counting as none is a normal answer: no check fires.
        EXPECT_EQ(ref->get(), nullptr);
        EXPECT_FALSE(*ref);
        EXPECT_TRUE(*ref == nullptr);
#ifndef NDEBUG
        // A death test runs its statement in a child process, so the loop goes on after the abort.
        EXPECT_DEATH((void)(*ref)->value, "-> on an empty Ref");
        EXPECT_DEATH((void)(**ref).value, "\\* on an empty Ref");
#endif
    }
}

#ifndef NDEBUG
TEST(Asserts, TheWorldsBookkeepingRejectsAWrongCaller) {
    testing_support::TestWorld tw;
    auto* b = tw.Create("twice")->AddComponent<Plain>();
    // AddComponent has already registered b, so this call is the second registration.
    EXPECT_DEATH(engine::WorldInternals(tw.world()).RegisterBehaviour(*b), "a behaviour registered twice");
    // No DeferWake(true) came before, so there is nothing to close.
    EXPECT_DEATH(engine::WorldInternals(tw.world()).DeferWake(false), "without a DeferWake\\(true\\)");
}
#endif

}  // namespace
