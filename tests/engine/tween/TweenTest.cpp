// Tweens: exact ends for every value kind, kills, keys, loops, delays, real time, delayed calls.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Vector3;
namespace Tweens = engine::Tweens;
using tween_tests::ExpectExactly;
using tween_tests::ExpectNear;

// Drives tweens frame by frame through the fixture's world and checks the values they write, the
// frame they complete on and what a kill stops. A test starts a tween, chains settings onto the
// returned handle, steps the world and reads the value back, comparing bit for bit at an end and
// loosely on the way. Tweens built from lambdas write into locals held by reference, so each must
// finish or be killed before those locals go out of scope. The time scale is shared engine state
// that some tests change.
struct SharedAsset {
    float alpha = 1.0f;
};

class TweenTest : public tween_tests::TweenFixture {};

// Every kind of value ends bit for bit on its end value, on the frame its duration runs out,
// and is out-quad by default on the way.
TEST_F(TweenTest, EachValueEndsExactlyOnItsEndAfterItsDuration) {
    engine::Transform& parent = tw.Create("parent")->transform();
    // An offset and uneven scale make local and world values differ, so the local cases below
    // cannot pass by writing world values.
    parent.position({0.3f, -1.7f, 0});
    parent.localScale({1.3f, 0.7f, 1});
    t.SetParent(&parent);
    float number = 0.1f;
    Vector3 vector{0.1f, 0.2f, 0.3f};
    Color color{0.1f, 0.2f, 0.3f, 0.4f};
    auto asVector = [](Color c) { return Vector3{c.r, c.g, c.b}; };

    // Each case passes its value through a Vector3, so one loop can test every kind. The float
    // case uses x alone, and the colour case leaves alpha out, which is checked after the loop.
    const struct {
        std::string name;
        Vector3 start, end;
        std::function<void(Vector3)> set;
        std::function<Vector3()> get;
        std::function<Tween(Vector3, float)> make;
    } cases[] = {
        {"local move",
         {0.1f, 0.2f, 0.3f},
         {0.7f, -3.3f, 1.9f},
         [&](Vector3 v) { t.localPosition(v); },
         [&] { return t.localPosition(); },
         [&](Vector3 e, float d) { return Tweens::LocalMove(t, e, d); }},
        {"scale",
         {0.5f, 0.5f, 0},
         {1.1f, 0.3f, 0.7f},
         [&](Vector3 v) { t.localScale(v); },
         [&] { return t.localScale(); },
         [&](Vector3 e, float d) { return Tweens::Scale(t, e, d); }},
        {"float",
         {0.1f, 0, 0},
         {0.7f, 0, 0},
         [&](Vector3 v) { number = v.x; },
         [&] {
             return Vector3{number, 0, 0};
         },
         [&](Vector3 e, float d) {
             return Tweens::To(
                 nullptr, [&] { return number; }, [&](float v) { number = v; }, e.x, d);
         }},
        {"vector",
         {0.1f, 0.2f, 0.3f},
         {-0.7f, 3.3f, 1.1f},
         [&](Vector3 v) { vector = v; },
         [&] { return vector; },
         [&](Vector3 e, float d) {
             return Tweens::To(
                 nullptr, [&] { return vector; }, [&](Vector3 v) { vector = v; }, e, d);
         }},
        {"colour",
         {0.1f, 0.2f, 0.3f},
         {0.9f, 0.7f, 0.3f},
         [&](Vector3 v) {
             // The Vector3 has no room for alpha, so the start alpha is put back here by hand.
             color = {v.x, v.y, v.z, 0.4f};
         },
         [&] { return asVector(color); },
         [&](Vector3 e, float d) {
             return Tweens::To(
                 nullptr, [&] { return color; }, [&](Color c) { color = c; }, Color{e.x, e.y, e.z, 0.9f}, d);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(c.start);
        int completed = 0;
        c.make(c.end, 0.5f).OnComplete([&] { ++completed; });
        tw.Step(Frames(0.25));
        // Out-quad gives 1 - (1 - 0.5)² = 0.75 at half time. The scale case, for example, has x at
        // 0.5 + 0.6 * 0.75 = 0.95.
        ExpectNear(c.get(), c.start + (c.end - c.start) * 0.75f);  // out-quad at half time
        // Stops one frame short of the full duration, so that a tween ending early is caught as
        // well as one ending late.
        tw.Step(Frames(0.25) - 1);
        EXPECT_EQ(completed, 0);
        EXPECT_NE(c.get(), c.end);
        tw.Step(1);
        EXPECT_EQ(completed, 1);
        ExpectExactly(c.get(), c.end);
        // A finished tween must neither write nor report again, however many frames follow.
        tw.Step(5);
        EXPECT_EQ(completed, 1);
        ExpectExactly(c.get(), c.end);
    }
    // The colour case runs last, so alpha still holds what its tween wrote. The loop could not see
    // this fourth channel.
    EXPECT_EQ(color.a, 0.9f);
}

TEST_F(TweenTest, MoveGoesInWorldSpace) {
    engine::Transform& parent = tw.Create("parent")->transform();
    parent.position({10, 0, 0});
    t.SetParent(&parent, false);
    Tweens::Move(t, {12, 3, 0}, 0.5f).SetEase(Ease::Linear);
    tw.Step(Frames(0.25));
    // Linear at half time from world (10, 0, 0): x is 10 + 2 * 0.5 = 11 and y is 3 * 0.5 = 1.5.
    ExpectNear(t.position(), {11, 1.5f, 0});
    tw.Step(Frames(0.25));
    ExpectNear(t.position(), {12, 3, 0});
    // The same end seen from the parent at x = 10: 12 - 10 = 2.
    ExpectNear(t.localPosition(), {2, 3, 0});
}

TEST_F(TweenTest, KillLeavesTheValueWhereItStood) {
    int completed = 0;
    Tweens::Move(t, {4, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    tw.Step(20);
    // Read before the kill, so that a kill which moved the value would show up as well as a later
    // write.
    const Vector3 stood = t.position();
    EXPECT_TRUE(Tweens::IsTweening(&t));
    EXPECT_EQ(Tweens::Kill(&t), 1);
    EXPECT_FALSE(Tweens::IsTweening(&t));
    tw.Step(60);
    ExpectExactly(t.position(), stood);
    EXPECT_EQ(completed, 0);

    // Asked to complete, it jumps to the end and calls OnComplete once.
    Tween tween = Tweens::Move(t, {-2, 1, 0}, 1.0f).OnComplete([&] { ++completed; });
    tw.Step(10);
    tween.Kill(true);
    ExpectExactly(t.position(), Vector3(-2, 1, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    // A second kill through a handle that is no longer active does nothing, so the count stays at
    // 1.
    tween.Kill(true);
    tw.Step(60);
    EXPECT_EQ(completed, 1);

    // KillAll stops everything, a shared asset's fade included.
    auto asset = std::make_shared<SharedAsset>();
    // The shared pointer is the tween's key, and the lambdas hold copies of it, so the asset lives
    // at least as long as they do.
    Tweens::To(
        asset, [asset] { return asset->alpha; }, [asset](float a) { asset->alpha = a; }, 0.0f, 1.0f)
        .OnComplete([&] { ++completed; });
    Tweens::Scale(t, {3, 3, 3}, 1.0f);
    tw.Step(10);
    EXPECT_TRUE(Tweens::IsTweening(asset));
    const float alpha = asset->alpha;
    EXPECT_LT(alpha, 1.0f);
    // Two are running, the fade and the scale, since both moves above were already killed. KillAll
    // does not complete them, so the count stays at 1.
    EXPECT_EQ(Tweens::KillAll(), 2);
    tw.Step(60);
    EXPECT_EQ(asset->alpha, alpha);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tw.world().GetSystem<engine::TweenSystem>().runningCount(), 0);
}

TEST_F(TweenTest, KillByKeyTouchesOnlyThatKey) {
    SharedAsset a, b;
    auto fade = [](SharedAsset& s) {
        return Tweens::To(
            &s, [&s] { return s.alpha; }, [&s](float v) { s.alpha = v; }, 0.0f, 1.0f);
    };
    fade(a);
    fade(b);
    // SetTarget files the delayed call under the same key as the fade, which is why killing that
    // key returns 2.
    Tweens::DelayedCall(0.5f, [] {}).SetTarget(&a);
    tw.Step(5);
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_TRUE(Tweens::IsTweening(&b));
    // The fade of b is still running here, yet a null key matches nothing.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    tw.Step(60);
    // The kill came five frames into a one-second fade, so a is still near its start while b runs
    // on to 0.
    EXPECT_GT(a.alpha, 0.5f);
    EXPECT_EQ(b.alpha, 0.0f);
}

// A yo-yo of two passes goes out and comes back to the start; Restart jumps back each pass.
TEST_F(TweenTest, LoopsYoyoAndRestart) {
    float value = 0.0f;
    // No start value is passed: the tween reads it through the getter. That is why value is set
    // back to 0 before each later tween.
    auto make = [&] {
        return Tweens::To(
            nullptr, [&] { return value; }, [&](float v) { value = v; }, 0.6f, 1.0f);
    };
    int completed = 0;
    make().SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
    tw.Step(Frames(1.0));
    EXPECT_EQ(value, 0.6f);
    EXPECT_EQ(completed, 0);
    tw.Step(Frames(0.5));
    // Halfway back, the progress is 0.5 again, which gives 0.6 * 0.75 = 0.45. A fresh out-quad
    // from 0.6 down to 0 would be at 0.15.
    EXPECT_NEAR(value, 0.6f * 0.75f, 1e-5f);  // on the way back the ease runs in reverse
    tw.Step(Frames(0.5));
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completed, 1);

    value = 0.0f;
    make().SetLoops(3, LoopType::Yoyo).SetEase(Ease::Linear);
    tw.Step(Frames(3.0));
    EXPECT_EQ(value, 0.6f);  // an odd count ends out

    value = 0.0f;
    make().SetLoops(3, LoopType::Restart).SetEase(Ease::Linear);
    tw.Step(Frames(1.25));
    // One pass and a quarter: the second pass began again at 0, so the value is 0.6 * 0.25 = 0.15.
    EXPECT_NEAR(value, 0.15f, 1e-5f);
    tw.Step(Frames(1.75));
    EXPECT_EQ(value, 0.6f);

    value = 0.0f;
    // A count of -1 loops without end. Ten one-second passes are an even number, so the value is
    // back near 0, and the plain kill adds nothing to completed.
    Tween forever = make().SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    tw.Step(Frames(10.0));
    EXPECT_TRUE(forever.IsActive());
    EXPECT_NEAR(value, 0.0f, 1e-5f);
    forever.Kill();
    EXPECT_EQ(completed, 1);
}

// A float tween takes the short step most frames; it gives, bit for bit, what the full step of a
// vector tween with the same settings gives, over many passes and through a pause, whether it
// writes through a setter or in place.
TEST_F(TweenTest, FloatTweensStepLikeVectorTweens) {
    struct Case {
        Ease ease;
        LoopType loop;
        float duration;
    };
    for (const Case& c : {Case{Ease::OutQuad, LoopType::Yoyo, 0.3f}, Case{Ease::Linear, LoopType::Restart, 0.7f},
                          Case{Ease::InOutSine, LoopType::Yoyo, 1.1f}, Case{Ease::InOutCubic, LoopType::Yoyo, 0.05f}}) {
        float value = -1.0f, inPlace = -1.0f;
        Vector3 vector{-1, 0, 0};
        // This overload takes the address of the float and writes there directly, with no getter
        // or setter.
        Tweens::To(nullptr, &inPlace, 5.0f, c.duration).SetEase(c.ease).SetLoops(-1, c.loop);
        Tweens::To(
            nullptr, [&] { return value; }, [&](float v) { value = v; }, 5.0f, c.duration)
            .SetEase(c.ease)
            .SetLoops(-1, c.loop);
        Tweens::To(
            nullptr, [&] { return vector; }, [&](Vector3 v) { vector = v; }, Vector3{5, 0, 0}, c.duration)
            .SetEase(c.ease)
            .SetLoops(-1, c.loop);
        for (int frame = 0; frame < 400; ++frame) {
            // The first ten frames of every hundred are paused, so of 400 frames 360 move. The
            // passes also end at different points within a frame, from 0.05 s passes up to 1.1 s
            // ones.
            engine::Time::timeScale(frame % 100 < 10 ? 0.0f : 1.0f);
            tw.Step();
            ASSERT_EQ(value, vector.x) << "frame " << frame;
            ASSERT_EQ(inPlace, vector.x) << "frame " << frame;
        }
        engine::Time::timeScale(1.0f);
        // These tweens never end by themselves and refer to locals of this loop body, so they must
        // be gone before the next case.
        Tweens::KillAll();
    }
}

// The delay comes first; the start value is the one found when the delay is over.
TEST_F(TweenTest, StartDelay) {
    t.position({1, 1, 0});
    int completed = 0;
    Tweens::Move(t, {5, 1, 0}, 0.5f).SetDelay(0.5f).OnComplete([&] { ++completed; });
    tw.Step(10);
    // Moved during the delay, to tell apart a start read at creation from one read when the delay
    // ends.
    t.position({3, 1, 0});
    tw.Step(Frames(0.5) - 10);
    ExpectExactly(t.position(), Vector3(3, 1, 0));
    tw.Step(Frames(0.25));
    // From 3 this gives 3 + 2 * 0.75 = 4.5. A start taken at creation would give 1 + 4 * 0.75 = 4.
    ExpectNear(t.position(), {3 + 2 * 0.75f, 1, 0});
    tw.Step(Frames(0.25) - 1);
    EXPECT_EQ(completed, 0);
    tw.Step(1);
    EXPECT_EQ(completed, 1);
    ExpectExactly(t.position(), Vector3(5, 1, 0));
}

// At time scale 0 a real-time tween runs on and a game-time one stands still.
TEST_F(TweenTest, RealTimeRunsWhileTimeScaleIsZero) {
    engine::Time::timeScale(0.0f);
    engine::Transform& other = tw.Create("other")->transform();
    int realDone = 0, gameDone = 0, calls = 0;
    // SetUpdate(true) puts the tween on real time. The second move leaves it out and so follows
    // the time scale.
    Tweens::Move(t, {2, 0, 0}, 0.5f).SetUpdate(true).OnComplete([&] { ++realDone; });
    Tweens::Move(other, {2, 0, 0}, 0.5f).OnComplete([&] { ++gameDone; });
    Tweens::DelayedCall(0.25f, [&] { ++calls; }).SetUpdate(true);
    tw.RunForRealTime(0.5);
    EXPECT_EQ(realDone, 1);
    EXPECT_EQ(calls, 1);
    ExpectExactly(t.position(), Vector3(2, 0, 0));
    EXPECT_EQ(gameDone, 0);
    ExpectExactly(other.position(), Vector3(0, 0, 0));

    engine::Time::timeScale(2.0f);
    // At scale 2, a quarter second of real time is half a second of game time, which is the whole
    // move. It had gained nothing while the scale was 0.
    tw.RunForRealTime(0.25);
    EXPECT_EQ(gameDone, 1);
}

TEST_F(TweenTest, DelayedCall) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    // Adds 100 rather than 1, so a cancelled call that still ran could not be mistaken for the
    // other one.
    Tween cancelled = Tweens::DelayedCall(0.5f, [&] { calls += 100; });
    tw.Step(Frames(0.5) - 1);
    // Cancelled on the last frame before it is due, the latest moment at which a kill can still
    // prevent it.
    cancelled.Kill();
    EXPECT_EQ(calls, 0);
    tw.Step(1);
    EXPECT_EQ(calls, 1);
    tw.Step(60);
    EXPECT_EQ(calls, 1);

    // No wait at all: it runs in this frame's tween phase.
    Tweens::DelayedCall(0.0f, [&] { ++calls; });
    tw.Step(1);
    EXPECT_EQ(calls, 2);
}

}  // namespace
