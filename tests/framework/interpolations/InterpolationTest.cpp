// The interpolation object itself, and the pools behind Veyra::To.
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/RectOffset.h"
#include "tests/framework/interpolations/InterpolationFixture.h"

namespace VeyraEngine::Interpolations::testing {
namespace {

using InterpolationObject = InterpolationFixture;
using Pools = InterpolationFixture;

// Settings are moved off their defaults and both callbacks are filled before Reset, so a value
// that Reset failed to put back would show in the checks below. The cached mark is the exception
// and has to survive.
TEST_F(InterpolationObject, ResetRestoresDefaultsButKeepsCached) {
    auto i = Veyra::To<float>(0, 1, 2, nullptr);
    i->SetEaseType(EaseTypes::BounceIn).SetRepeatCount(3).SetStartDelay(1).SetLoopType(LoopTypes::Reverse);
    i->TimeScale(3);
    i->StartCallback([](Interpolable&) {});
    i->OnComplete([](Interpolable&) {});
    i->SetSceneObject(world.Create());
    i->SetCached();
    // Reset takes the same four arguments as Veyra::To, so 4, 5 and 6 come back as start value,
    // end value and duration.
    i->Reset(4, 5, 6, nullptr);
    EXPECT_TRUE(i->IsCached());
    EXPECT_FALSE(i->StartCallback());
    EXPECT_FALSE(i->CompleteCallback());
    EXPECT_EQ(i->TimeScale(), 1.0f);
    EXPECT_EQ(i->EaseType(), EaseTypes::Linear);
    EXPECT_EQ(i->RotationMode(), RotationModes::Around360);
    EXPECT_EQ(i->LoopType(), LoopTypes::Restart);
    EXPECT_EQ(i->RepeatCount(), 0);
    EXPECT_EQ(i->StartDelay(), 0.0f);
    EXPECT_FALSE(i->HasSceneObject());
    EXPECT_TRUE(i->IsDisableOnHide());
    EXPECT_TRUE(i->IsDisableOnPause());
    EXPECT_EQ(i->StartValue(), 4.0f);
    EXPECT_EQ(i->EndValue(), 5.0f);
    EXPECT_EQ(i->Duration(), 6.0f);
}

TEST_F(InterpolationObject, CompleteActionsRunInTheOrderAdded) {
    std::string order;
    auto i = Veyra::To<float>(0, 1, 0.1f, nullptr);
    i->OnComplete([&](Interpolable&) { order += "a"; }).OnComplete([&](Interpolable&) { order += "b"; });
    // The count is of extra passes: 1 gives two passes of 0.1 s, which fit in the 0.5 s run.
    // OnComplete adds to the earlier actions instead of replacing them, and both run once per
    // pass, hence "abab".
    i->SetRepeatCount(1);
    i->Start();
    world.RunFor(0.5);
    EXPECT_EQ(order, "abab");
}

TEST_F(InterpolationObject, ReverseBeforeStartRunsBackwards) {
    Recorder r;
    auto i = Make(r, 2, 8, 0.2f);
    i->Reverse();
    i->Start();
    world.RunFor(0.3);
    ASSERT_FALSE(r.values.empty());
    // The first recorded value is already below 8 because time has advanced by then. The 0.3 s run
    // overshoots the 0.2 s duration, yet the last value must be exactly 2, the original start.
    EXPECT_LT(r.values.front(), 8.0f);
    EXPECT_EQ(r.values.back(), 2.0f);
}

TEST_F(InterpolationObject, HideCheckFollowsTheParentChain) {
    engine::GameObject* root = world.Create("root");
    engine::GameObject* middle = world.Create("middle", &root->transform());
    engine::GameObject* leaf = world.Create("leaf", &middle->transform());
    Recorder r;
    auto i = Make(r, 0, 1, 1);
    EXPECT_TRUE(i->CanBeInterpolated()) << "no scene object: never held back";
    i->SetSceneObject(leaf);
    EXPECT_TRUE(i->CanBeInterpolated());
    // The scene object is the leaf, two levels below, and it stays active itself. Looking at its
    // own flag alone would miss that it is hidden.
    root->SetActive(false);
    EXPECT_FALSE(i->CanBeInterpolated());
    EXPECT_FALSE(i->IsPlaying());
    i->Interpolate(0.5f);
    EXPECT_TRUE(r.values.empty()) << "not playing: nothing set";
    // With the hide check off, the still hidden leaf no longer holds anything back. The same call
    // now sets 0 + (1 - 0) * 0.5 = 0.5, although Start was never called.
    i->SetDisableOnHide(false);
    EXPECT_TRUE(i->CanBeInterpolated());
    i->Interpolate(0.5f);
    EXPECT_EQ(r.values, (std::vector<float>{0.5f}));
}

TEST_F(InterpolationObject, TerminateBeforeStartDoesNothing) {
    Recorder r;
    auto i = Make(r, 0, 1, 1);
    i->Terminate();
    EXPECT_TRUE(r.events.empty());
    EXPECT_FALSE(i->IsTerminated());
    // The pool made five objects and handed out one. A count of 5 here would mean that Terminate
    // returned an object its caller still holds and may yet start.
    EXPECT_EQ(FloatPool()->availableCount(), 4u);
}

TEST_F(InterpolationObject, CachedOneStaysOutOfThePoolAndRunsAgain) {
    Recorder r;
    auto i = Make(r, 0, 1, 0.1f);
    i->SetCached();
    i->Start();
    world.RunFor(0.2);
    // An uncached object would be back by now and make this 5. Staying out is what lets the caller
    // start the same object again without another user having received it.
    EXPECT_EQ(FloatPool()->availableCount(), 4u);
    i->Start();
    world.RunFor(0.2);
    EXPECT_EQ(r.events, (std::vector<std::string>{"start", "complete", "terminate", "start", "complete", "terminate"}));
}

TEST_F(InterpolationObject, RectOffsetRunsWithoutTouchingTheValue) {
    int calls = 0;
    auto i = Veyra::To<engine::RectOffset>({1, 2, 3, 4}, {5, 6, 7, 8}, 0.1f, [&](engine::RectOffset) { ++calls; });
    bool ended = false;
    i->TerminateCallback([&](Interpolable&) { ended = true; });
    i->Start();
    world.RunFor(0.2);
    EXPECT_TRUE(ended);
    // The type is accepted and its run ends normally, but the setter passed to To is not called
    // for it.
    EXPECT_EQ(calls, 0);
}

TEST_F(InterpolationObject, SupportedTypesAreExactlyTheNine) {
    const TypeSet& types = Interpolation<float>::SupportedTypes;
    // The size together with the nine distinct members checked below proves the set is exact:
    // nothing is missing and nothing extra is present. Supporting another type means changing
    // both.
    EXPECT_EQ(types.size(), 9u);
    for (std::type_index t :
         {std::type_index(typeid(float)), std::type_index(typeid(int)), std::type_index(typeid(engine::Vector2)),
          std::type_index(typeid(engine::Vector3)), std::type_index(typeid(engine::Vector4)),
          std::type_index(typeid(engine::Quaternion)), std::type_index(typeid(engine::Color)),
          std::type_index(typeid(engine::Rect)), std::type_index(typeid(engine::RectOffset))}) {
        EXPECT_TRUE(types.contains(t)) << t.name();
    }
    EXPECT_FALSE(types.contains(typeid(DoubleColor)));
}

TEST_F(Pools, FirstToMakesFiveAndGrowsByOne) {
    auto first = Veyra::To<float>(1, 2, 3, nullptr);
    EXPECT_EQ(FloatPool()->createdCount(), 5u);
    EXPECT_EQ(FloatPool()->availableCount(), 4u);
    EXPECT_EQ(first->StartValue(), 1.0f);
    EXPECT_FALSE(first->IsStarted());
    std::vector<std::shared_ptr<Interpolation<float>>> held{first};
    // Four more calls drain the initial five, so the created count holds at 5. The next call finds
    // the pool empty and makes one object, not another batch of five.
    for (int k = 0; k < 4; ++k) held.push_back(Veyra::To<float>(0, 1, 1, nullptr));
    EXPECT_EQ(FloatPool()->createdCount(), 5u);
    held.push_back(Veyra::To<float>(0, 1, 1, nullptr));
    EXPECT_EQ(FloatPool()->createdCount(), 6u);
    // Each pointer must occur once in the list, so no object was handed to two callers at the same
    // time.
    for (const auto& h : held) EXPECT_EQ(std::count(held.begin(), held.end(), h), 1);
}

TEST_F(Pools, EndedObjectsComeBackLastInFirstOut) {
    auto a = Veyra::To<float>(0, 1, 0, nullptr);
    auto b = Veyra::To<float>(0, 1, 0, nullptr);
    a->Start();
    // With a zero duration, these steps end a before b is started. That fixes the order of return
    // as a, then b, which puts b on top for the next To.
    world.Step(3);
    b->Start();
    world.Step(3);
    EXPECT_EQ(Veyra::To<float>(0, 1, 1, nullptr), b);
    EXPECT_EQ(Veyra::To<float>(0, 1, 1, nullptr), a);
}

TEST_F(Pools, ClearedPoolLeavesHandedOutObjectsUsable) {
    Recorder r;
    auto i = Make(r, 0, 1, 0.1f);
    Veyra::Clear();
    EXPECT_EQ(FloatPool()->createdCount(), 0u);
    i->Start();
    world.RunFor(0.2);
    EXPECT_EQ(r.events.back(), "terminate");
    // The object went back when its run ended, even though the pool had been cleared after handing
    // it out.
    EXPECT_EQ(FloatPool()->availableCount(), 1u);
}

TEST_F(Pools, UnsupportedTypeIsAnArgumentErrorNamingIt) {
    try {
        Veyra::To<DoubleColor>({}, {}, 1, nullptr);
        // Reached when To does not throw. FAIL records a failure and returns rather than throwing,
        // so the handler below does not see it.
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "VeyraEngine.Interpolations.DoubleColor type cannot be interpolated by VeyraEngine !");
    }
    // The rejected call must not leave a pool behind for the type.
    EXPECT_EQ(Veyra::interpolationManager()->PoolOf<DoubleColor>(), nullptr);
    // Constructing an interpolation directly does not check the type. The check comes in Start,
    // which throws before the object counts as started.
    auto direct = std::make_shared<Interpolation<DoubleColor>>(DoubleColor{}, DoubleColor{}, 1.0f, nullptr);
    EXPECT_THROW(direct->Start(), std::invalid_argument);
    EXPECT_FALSE(direct->IsStarted());
}

}  // namespace
}  // namespace VeyraEngine::Interpolations::testing
