// The play-mode runner: order of callbacks, passes, time rules and the hide check.
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/framework/interpolations/InterpolationFixture.h"

namespace VeyraEngine::Interpolations::testing {
namespace {

using Runner = InterpolationFixture;
using Strings = std::vector<std::string>;

TEST_F(Runner, DelayRepeatsAndReverseFireCallbacksInOrder) {
    Recorder r;
    auto i = Make(r, 0, 10, 0.1f);
    i->SetStartDelay(0.05f).SetRepeatCount(2).SetLoopType(LoopTypes::Reverse);
    i->Start();
    world.RunForRealTime(0.04);
    EXPECT_TRUE(r.events.empty());
    world.RunForRealTime(1.0);

    EXPECT_EQ(r.events, (Strings{"start", "complete", "complete", "complete", "terminate"}));
    // The start callback and the first step share a frame; progress 0 is never set by a step.
    ASSERT_FALSE(r.values.empty());
    EXPECT_EQ(r.valueFrames.front(), r.eventFrames.front());
    EXPECT_GT(r.values.front(), 0.0f);
    // Three passes: up, down, up, each landing exactly on its end.
    std::vector<float> ends;
    for (std::size_t k = 1; k < r.values.size(); ++k) {
        const bool turned = (r.values[k] - r.values[k - 1]) * (k >= 2 ? r.values[k - 1] - r.values[k - 2] : 1) < 0;
        if (turned) ends.push_back(r.values[k - 1]);
    }
    ends.push_back(r.values.back());
    EXPECT_EQ(ends, (std::vector<float>{10, 0, 10}));
    EXPECT_EQ(i->StartValue(), 10.0f);
    EXPECT_EQ(i->EndValue(), 0.0f);
    EXPECT_TRUE(i->IsTerminated());
    EXPECT_EQ(FloatPool()->availableCount(), 5u);
}

// A reversing loop's values read back swapped from the end of each pass on, while it runs.
TEST_F(Runner, ReversingLoopShowsItsSwappedValuesAtEveryPassEnd) {
    std::vector<std::pair<float, float>> seen;
    auto i = Veyra::To<float>(0, 10, 0.1f, [](float) {});
    i->SetRepeatCount(2).SetLoopType(LoopTypes::Reverse);
    i->OnComplete([&](Interpolable&) { seen.emplace_back(i->StartValue(), i->EndValue()); });
    i->Start();
    world.RunFor(0.05);
    EXPECT_EQ(std::make_pair(i->StartValue(), i->EndValue()), std::make_pair(0.0f, 10.0f));
    world.RunFor(1.0);
    EXPECT_EQ(seen, (std::vector<std::pair<float, float>>{{10, 0}, {0, 10}, {10, 0}}));
}

TEST_F(Runner, DurationZeroNeverCallsTheSetter) {
    Recorder r;
    Make(r, 0, 1, 0)->Start();
    world.Step(5);
    EXPECT_EQ(r.events, (Strings{"start", "complete", "terminate"}));
    EXPECT_TRUE(r.values.empty());
}

TEST_F(Runner, TerminateMidPassEndsAtOnceWithoutComplete) {
    Recorder r;
    auto i = Make(r, 0, 1, 1.0f);
    i->Start();
    world.Step(10);
    InterpolationBase* raw = i.get();
    i->Terminate();
    EXPECT_EQ(r.events, (Strings{"start", "terminate"}));
    i->Terminate();  // second call: no effect
    EXPECT_EQ(r.events.size(), 2u);
    EXPECT_EQ(FloatPool()->availableCount(), 5u);  // pushed back once
    const std::size_t steps = r.values.size();
    world.Step(10);
    EXPECT_EQ(r.values.size(), steps);
    EXPECT_EQ(r.events.size(), 2u);
    EXPECT_EQ(Veyra::To<float>(0, 1, 1, nullptr).get(), raw);
}

TEST_F(Runner, TimeScaleZeroHoldsProgressUnlessPauseIsIgnored) {
    engine::Time::timeScale(0);
    Recorder held, moving;
    auto a = Make(held, 0, 1, 0.5f);
    a->SetStartDelay(0.1f);
    a->Start();
    auto b = Make(moving, 0, 1, 0.5f);
    b->SetDisableOnPause(false);
    b->Start();
    world.RunForRealTime(1.0);

    // The start delay runs out in real time; the steps then stand still at progress 0.
    EXPECT_EQ(held.events, (Strings{"start"}));
    ASSERT_FALSE(held.values.empty());
    EXPECT_TRUE(std::all_of(held.values.begin(), held.values.end(), [](float v) { return v == 0.0f; }));
    EXPECT_EQ(moving.events, (Strings{"start", "complete", "terminate"}));
    EXPECT_EQ(moving.values.back(), 1.0f);
}

TEST_F(Runner, TimeScaleTwoHalvesThePass) {
    Recorder r;
    auto i = Make(r, 0, 1, 1.0f);
    i->TimeScale(2);
    i->Start();
    world.RunFor(0.45);
    EXPECT_EQ(r.events, (Strings{"start"}));
    world.RunFor(0.1);
    EXPECT_EQ(r.events, (Strings{"start", "complete", "terminate"}));
}

TEST_F(Runner, HiddenAncestorPausesThePass) {
    engine::GameObject* parent = world.Create("parent");
    engine::GameObject* child = world.Create("child", &parent->transform());
    Recorder r;
    auto i = Make(r, 0, 1, 1.0f);
    i->SetSceneObject(child);
    i->Start();
    world.RunFor(0.5);
    parent->SetActive(false);
    const std::size_t stepsBeforeHiding = r.values.size();
    world.RunFor(0.5);
    EXPECT_EQ(r.values.size(), stepsBeforeHiding);
    EXPECT_FALSE(i->IsPlaying());
    parent->SetActive(true);
    world.RunFor(0.4);
    EXPECT_EQ(r.events, (Strings{"start"}));
    world.RunFor(0.2);
    EXPECT_EQ(r.events, (Strings{"start", "complete", "terminate"}));
}

TEST_F(Runner, DestroyedSceneObjectTerminatesWithoutComplete) {
    engine::GameObject* go = world.Create("target");
    Recorder r;
    auto i = Make(r, 0, 1, 1.0f);
    i->SetSceneObject(go);
    i->Start();
    world.Step(3);
    engine::Destroy(go);
    world.Step(3);
    EXPECT_EQ(r.events, (Strings{"start", "terminate"}));
    EXPECT_TRUE(i->IsTerminated());
}

TEST_F(Runner, ClearStopsRunningInterpolationsSilently) {
    Recorder r;
    auto i = Make(r, 0, 1, 1.0f);
    i->SetCached();
    i->Start();
    world.Step(3);
    Veyra::Clear();
    const std::size_t steps = r.values.size();
    world.Step(5);
    EXPECT_EQ(r.values.size(), steps);
    EXPECT_EQ(r.events, (Strings{"start"}));
    // The stopped run no longer holds the interpolation: a cached one can run again.
    i->Start();
    world.RunFor(1.1);
    EXPECT_EQ(r.events, (Strings{"start", "start", "complete", "terminate"}));
}

// Open point: a second Start while a frame task drives the run is ignored: no second driver,
// and the running pass goes on where it stands.
TEST_F(Runner, SecondStartWhileRunningIsIgnored) {
    Recorder r;
    auto i = Make(r, 0, 1, 1.0f);
    i->Start();
    world.RunFor(0.5);
    i->Start();
    world.RunFor(0.45);
    EXPECT_EQ(r.events, (Strings{"start"}));
    world.RunFor(0.1);
    EXPECT_EQ(r.events, (Strings{"start", "complete", "terminate"}));
    std::vector<std::uint64_t> frames = r.valueFrames;
    EXPECT_EQ(std::unique(frames.begin(), frames.end()), frames.end()) << "one value per frame";
}

// Open point: the frame task of an ended run never drives the object once the pool hands it out again.
TEST_F(Runner, StaleFrameTaskLeavesAReusedObjectAlone) {
    Recorder first;
    auto i = Make(first, 0, 1, 1.0f);
    i->Start();
    world.Step(2);
    i->Terminate();
    Recorder second;
    auto again = Make(second, 5, 6, 1.0f);
    ASSERT_EQ(again.get(), i.get());
    world.Step(5);
    EXPECT_TRUE(second.values.empty()) << "not started, so nothing may set its value";
    again->Start();
    world.Step(5);
    std::vector<std::uint64_t> frames = second.valueFrames;
    EXPECT_EQ(std::unique(frames.begin(), frames.end()), frames.end());
    EXPECT_TRUE(std::all_of(second.values.begin(), second.values.end(), [](float v) { return v >= 5 && v <= 6; }));
}

// A setter or callback that ends its own run and asks for a new interpolation of the same type
// gets another object: the running one is handed out again only once it has returned.
TEST_F(Runner, EndingARunFromItsOwnCallbackIsSafe) {
    for (bool fromSetter : {false, true}) {
        Recorder r;
        std::shared_ptr<Interpolation<float>> replacement;
        std::shared_ptr<Interpolation<float>> i;
        const auto endAndReplace = [&](InterpolationBase& self) {
            if (replacement) return;
            self.Terminate();
            replacement = Veyra::To<float>(3, 4, 1.0f, r.Setter());
            replacement->Start();
        };
        if (fromSetter) {
            i = Veyra::To<float>(0, 1, 1.0f, [&](float v) {
                r.values.push_back(v);
                endAndReplace(*i);
            });
        } else {
            i = Make(r, 0, 1, 1.0f);
            i->UpdateCallback([&](Interpolable& self) { endAndReplace(static_cast<InterpolationBase&>(self)); });
        }
        i->Start();
        world.Step(5);
        ASSERT_NE(replacement, nullptr);
        EXPECT_NE(replacement, i);
        EXPECT_TRUE(i->IsTerminated());
        EXPECT_TRUE(std::all_of(r.values.begin() + 1, r.values.end(), [](float v) { return v >= 3 && v <= 4; }));
        EXPECT_EQ(Veyra::To<float>(0, 1, 1, nullptr), i) << "back on top once its call returned";
        replacement->Terminate();
    }
}

TEST_F(Runner, CustomEaseNeedsACurve) {
    Recorder r;
    auto i = Make(r, 0, 1, 0.5f);
    i->SetEaseType(EaseTypes::Custom);
    i->Start();
    world.Step(3);
    EXPECT_FALSE(i->IsStarted());
    EXPECT_TRUE(r.events.empty());
    i->SetCustomEase(std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 0, 1, 1)));
    i->Start();
    world.RunFor(0.6);
    EXPECT_EQ(r.events, (Strings{"start", "complete", "terminate"}));
    EXPECT_EQ(r.values.back(), 1.0f);
}

// Settings changed while a pass runs reach the runner at once: a reversed pass heads back from
// where it stands, a doubled time scale ends it early.
TEST_F(Runner, SettingsChangedWhileRunningTakeEffect) {
    Recorder r;
    auto i = Make(r, 0, 10, 1.0f);
    i->Start();
    world.RunFor(0.5);
    const float halfway = r.values.back();
    i->Reverse();
    i->TimeScale(2);
    world.Step();
    EXPECT_LT(r.values.back(), halfway);
    world.RunFor(0.3);
    EXPECT_EQ(r.events, (Strings{"start", "complete", "terminate"}));
    EXPECT_EQ(r.values.back(), 0.0f);
}

// A setter that throws ends its own run with an error; other runs go on, and the interpolation
// can be started again.
TEST_F(Runner, ThrowingSetterEndsOnlyItsRun) {
    bool fail = true;
    auto failing = Veyra::To<float>(0, 1, 0.2f, [&](float) {
        if (fail) throw std::runtime_error("setter broke");
    });
    failing->SetCached();
    Recorder other;
    failing->Start();
    Make(other, 0, 1, 0.2f)->Start();
    world.RunFor(0.3);
    EXPECT_TRUE(world.log().Contains("setter broke", engine::LogLevel::Error));
    EXPECT_EQ(other.events, (Strings{"start", "complete", "terminate"}));
    fail = false;
    bool completed = false;
    failing->OnComplete([&](Interpolable&) { completed = true; });
    failing->Start();
    world.RunFor(0.3);
    EXPECT_TRUE(completed);
}

// The runner keeps a run's setter while the run is in it: a setter that restarts its own run,
// clears the runner or starts many more runs goes on setting values to the end, and so do the
// runs it started.
TEST_F(Runner, SetterThatRestartsClearsOrStartsMoreKeepsSetting) {
    enum class Act { Restart, Clear, StartMany };
    for (Act act : {Act::Restart, Act::Clear, Act::StartMany}) {
        SCOPED_TRACE(static_cast<int>(act));
        std::vector<float> values;
        std::vector<float> moreValues(64, -1.0f);
        std::vector<std::shared_ptr<Interpolation<float>>> more;
        std::shared_ptr<Interpolation<float>> i;
        bool acted = false;
        i = Veyra::To<float>(0, 1, 0.5f, [&](float v) {
            values.push_back(v);
            if (std::exchange(acted, true)) return;
            switch (act) {
                case Act::Restart:
                    i->Terminate();
                    i->Start();
                    break;
                case Act::Clear: Veyra::Clear(); break;
                case Act::StartMany:
                    for (std::size_t k = 0; k < moreValues.size(); ++k) {
                        more.push_back(Veyra::To<float>(0, 1, 0.5f, [&moreValues, k](float m) { moreValues[k] = m; }));
                        more.back()->Start();
                    }
                    break;
            }
        });
        i->SetCached();
        i->Start();
        world.Step(3);
        if (act == Act::Clear) {
            EXPECT_EQ(values.size(), 1u) << "cleared: no further values";
            i->Start();
        }
        world.RunFor(0.6);
        EXPECT_EQ(values.back(), 1.0f);
        EXPECT_TRUE(i->IsTerminated());
        EXPECT_TRUE(std::all_of(moreValues.begin(), moreValues.end(), [&](float m) { return m == (more.empty() ? -1.0f : 1.0f); }));
    }
}

// Clear from inside a callback ends every run, the one calling included; a run started right
// after it in the same callback is not taken with them.
TEST_F(Runner, ClearFromACallbackSparesRunsStartedAfterIt) {
    Recorder cleared, survivor, late;
    auto a = Make(cleared, 0, 1, 1.0f);
    auto b = Make(late, 0, 1, 1.0f);  // started before the Clear, stepped after it in the frame
    std::shared_ptr<Interpolation<float>> fresh;
    a->UpdateCallback([&](Interpolable&) {
        if (fresh) return;
        Veyra::Clear();
        fresh = Make(survivor, 0, 1, 0.2f);
        fresh->Start();
    });
    a->Start();
    b->Start();
    world.RunFor(0.5);
    EXPECT_EQ(cleared.events, (Strings{"start"}));
    EXPECT_TRUE(late.events.empty());
    EXPECT_EQ(survivor.events, (Strings{"start", "complete", "terminate"}));
}

// A loop with nothing to call at its pass ends sets the same values on the same frames as one
// with a complete callback, waits included.
TEST_F(Runner, LoopWithoutCallbacksStepsLikeOneWithThem) {
    struct Case {
        LoopTypes loop;
        std::int32_t repeats;
        float interval;
    };
    for (const Case c : {Case{LoopTypes::Reverse, 3, 0}, Case{LoopTypes::Restart, 2, 0.05f}}) {
        Recorder quiet, watched;
        int completes = 0;
        auto a = Veyra::To<float>(0, 10, 0.1f, quiet.Setter());
        a->TerminateCallback([&](Interpolable&) { quiet.Event("terminate"); });
        auto b = Veyra::To<float>(0, 10, 0.1f, watched.Setter());
        b->OnComplete([&](Interpolable&) { ++completes; });
        for (auto* i : {a.get(), b.get()}) i->SetRepeatCount(c.repeats).SetLoopType(c.loop).SetRepeatInterval(c.interval);
        a->Start();
        b->Start();
        world.RunForRealTime(2.0);
        EXPECT_EQ(completes, c.repeats + 1);
        EXPECT_EQ(quiet.events, (Strings{"terminate"}));
        EXPECT_EQ(quiet.values, watched.values);
        EXPECT_EQ(quiet.valueFrames, watched.valueFrames);
        EXPECT_TRUE(!a->IsPlaying() && a->IsTerminated());
    }
}

// Callbacks given to a quiet loop while it runs are called from the next pass end on: a complete
// callback added by its setter or set from outside, and an update callback its setter sets on
// the first frame of a pass, which is called on that frame.
TEST_F(Runner, CallbacksGivenToAQuietLoopWhileItRunsAreCalled) {
    std::vector<float> values;
    std::vector<std::uint64_t> updateFrames, setFrames;
    int completes = 0, added = 0;
    std::size_t firstOfSecondPass = 0;
    std::shared_ptr<Interpolation<float>> i;
    i = Veyra::To<float>(0, 10, 0.1f, [&](float v) {
        setFrames.push_back(engine::Time::frameCount());
        const bool turned = !values.empty() && v < values.back();
        values.push_back(v);
        if (turned && added == 0) {
            ++added;
            firstOfSecondPass = values.size() - 1;
            i->OnComplete([&](Interpolable&) { ++completes; });
            i->UpdateCallback([&](Interpolable&) { updateFrames.push_back(engine::Time::frameCount()); });
        }
    });
    i->SetRepeatCount(-1).SetLoopType(LoopTypes::Reverse);
    i->Start();
    world.RunFor(0.15);  // into the second pass
    ASSERT_EQ(added, 1);
    EXPECT_EQ(updateFrames, std::vector<std::uint64_t>(setFrames.begin() + static_cast<std::ptrdiff_t>(firstOfSecondPass), setFrames.end()));
    world.RunFor(0.1);
    EXPECT_EQ(completes, 1);
    i->CompleteCallback(nullptr);
    i->UpdateCallback(nullptr);  // quiet again
    world.RunFor(0.25);
    i->OnComplete([&](Interpolable&) { completes += 10; });
    world.RunFor(0.25);
    EXPECT_GE(completes, 11);
    i->CompleteCallback(nullptr);
    i->UpdateCallback(nullptr);  // quiet again
    i->CompleteCallback([&](Interpolable&) { completes = 100; });
    world.RunFor(0.25);
    EXPECT_EQ(completes, 100);
    i->Terminate();
}

}  // namespace
}  // namespace VeyraEngine::Interpolations::testing
