// Tween lifetime: targets that die, tweens made and killed from callbacks, stale handles, throws.
#include <stdexcept>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/tween/TweenSystem.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using engine::Tween;
using engine::Vector3;
namespace Tweens = engine::Tweens;
using tween_tests::ExpectExactly;

struct Glow : engine::Behaviour {
    float alpha = 1.0f;
};

class TweenLifetimeTest : public tween_tests::TweenFixture {
protected:
    int running() { return tw.world().GetSystem<engine::TweenSystem>().runningCount(); }
};

// Once its object is gone a tween calls nothing and touches nothing, not even when killed
// with complete.
TEST_F(TweenLifetimeTest, DestroyedTargetEndsQuietly) {
    int updates = 0, completed = 0;
    Tweens::Move(t, {5, 0, 0}, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completed; });
    tw.Step(10);
    engine::Destroy(go);
    tw.Step(1);  // the object goes at the end of this frame
    const int seen = updates;
    tw.Step(60);
    EXPECT_EQ(updates, seen);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(running(), 0);

    // Raw accessors into a component are safe: they are never called once it is destroyed.
    auto* glow = tw.Create("glow")->AddComponent<Glow>();
    const engine::Object* key = glow;
    int sets = 0;
    Tween fade = Tweens::To(
                     glow, [glow] { return glow->alpha; },
                     [glow, &sets](float a) {
                         glow->alpha = a;
                         ++sets;
                     },
                     0.0f, 1.0f)
                     .OnComplete([&] { ++completed; });
    tw.Step(5);
    EXPECT_TRUE(Tweens::IsTweening(key));
    const int setsBefore = sets;
    engine::DestroyImmediate(&glow->gameObject());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(key));
    fade.Kill(true);
    EXPECT_EQ(Tweens::KillAll(true), 0);
    tw.Step(60);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_EQ(completed, 0);

    // SetTarget(owner) ends a tween with its owner: here a delayed call reaching into it.
    auto* owner = tw.Create("owner");
    int calls = 0;
    Tweens::DelayedCall(0.2f, [&] { ++calls; }).SetTarget(owner);
    tw.Step(2);
    engine::DestroyImmediate(owner);
    tw.Step(30);
    EXPECT_EQ(calls, 0);
}

// A completion callback kills a tween that is still to run this frame, chains the next tween
// and makes enough new ones to grow the storage in the middle of the phase.
TEST_F(TweenLifetimeTest, CallbacksMayMakeAndKillTweens) {
    std::vector<engine::Transform*> many;
    for (int i = 0; i < 200; ++i) many.push_back(&tw.Create("m")->transform());
    engine::Transform& other = tw.Create("other")->transform();
    Tween victim;
    Vector3 stood;
    int victimCompleted = 0, madeCompleted = 0;
    Tweens::ShakeScale(t, 0.1f).OnComplete([&] {
        victim.Kill();
        stood = other.position();
        Tweens::Scale(t, {1, 1, 1}, 0.05f);
        for (auto* m : many) Tweens::Move(*m, {1, 1, 0}, 0.1f).OnComplete([&] { ++madeCompleted; });
    });
    victim = Tweens::Move(other, {9, 0, 0}, 1.0f).OnComplete([&] { ++victimCompleted; });
    tw.Step(Frames(0.1));
    EXPECT_FALSE(victim.IsActive());
    ExpectExactly(other.position(), stood);
    EXPECT_EQ(madeCompleted, 0);  // made during the phase: they start next frame
    tw.Step(Frames(0.1));
    EXPECT_EQ(madeCompleted, 200);
    ExpectExactly(many.back()->position(), Vector3(1, 1, 0));
    ExpectExactly(t.localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(victimCompleted, 0);
    EXPECT_EQ(running(), 0);
}

TEST_F(TweenLifetimeTest, KillsAndChangesFromInsideCallbacks) {
    // A tween that kills itself in its update never completes.
    int completed = 0;
    Tween self;
    self = Tweens::Move(t, {1, 0, 0}, 0.5f).OnUpdate([&] { self.Kill(); }).OnComplete([&] { ++completed; });
    tw.Step(1);
    const Vector3 stood = t.position();
    tw.Step(60);
    EXPECT_EQ(completed, 0);
    ExpectExactly(t.position(), stood);

    // KillAll(true) from an update completes every tween once, the calling one included.
    float value = 0;
    int scaled = 0;
    Tweens::Scale(t, {2, 2, 2}, 1.0f).OnComplete([&] { ++scaled; });
    Tweens::To(
        nullptr, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .OnUpdate([] { Tweens::KillAll(true); })
        .OnComplete([&] { ++completed; });
    tw.Step(1);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(completed, 1);
    ExpectExactly(t.localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(value, 1.0f);
    tw.Step(60);
    EXPECT_EQ(scaled + completed, 2);

    // A callback may replace itself.
    int first = 0, second = 0;
    Tween swap;
    swap = Tweens::Move(t, {3, 0, 0}, 0.5f).OnUpdate([&] {
        ++first;
        swap.OnUpdate([&] { ++second; });
    });
    tw.Step(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(TweenLifetimeTest, AStaleHandleDoesNothing) {
    Tween old = Tweens::Move(t, {1, 0, 0}, 0.1f);
    tw.Step(Frames(0.1) + 1);  // ended, and its record released for reuse
    Tween fresh = Tweens::Move(t, {5, 0, 0}, 0.5f);
    old.Kill();
    old.SetDelay(3.0f).SetLoops(-1);
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    tw.Step(Frames(0.5));
    ExpectExactly(t.position(), Vector3(5, 0, 0));
    EXPECT_FALSE(fresh.IsActive());

    Tween empty;
    empty.SetEase(engine::Ease::Linear).Kill(true);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenLifetimeTest, AThrowingCallbackEndsOnlyItsTween) {
    engine::Transform& other = tw.Create("other")->transform();
    int completed = 0;
    Tween bad = Tweens::Move(t, {1, 0, 0}, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete([&] {
        ++completed;
    });
    Tweens::Move(other, {1, 0, 0}, 0.5f).OnComplete([&] { ++completed; });
    tw.Step(Frames(0.5));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(tw.log().Contains("boom", engine::LogLevel::Error));
}

}  // namespace
