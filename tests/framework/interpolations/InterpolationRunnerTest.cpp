// The interpolation runner on both of its clocks, play mode (the world's frames, game and real
// time) and the editor's (editor updates and editor time, no world): order of callbacks, passes,
// time rules and re-entrant setters and callbacks; the hide check, pools and Clear in play mode.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/framework/interpolations/InterpolationFixture.h"

namespace VeyraEngine::Interpolations::testing {
namespace {

using Strings = std::vector<std::string>;

// A stand-in for the editor support: runs the facade's editor tasks, one step per editor update.
class EditorTasks {
public:
    EditorTasks() {
        Veyra::editorTaskRunner = [this](engine::FrameTask task) {
            tasks_.push_back(task.release());
            Step(tasks_.back());
            return static_cast<Veyra::EditorTaskHandle>(tasks_.size());
        };
        token_ = Veyra::editorUpdate.Add([this] {
            // By index: a step may hand over another task.
            for (std::size_t k = 0; k < tasks_.size(); ++k) Step(tasks_[k]);
        });
    }
    // Destroying the tasks ends what they run, as closing the editor would.
    ~EditorTasks() {
        Veyra::editorUpdate.Remove(token_);
        Veyra::editorTaskRunner = nullptr;
        for (auto h : tasks_)
            if (h) h.destroy();
    }
    EditorTasks(const EditorTasks&) = delete;
    EditorTasks& operator=(const EditorTasks&) = delete;

private:
    static void Step(engine::FrameTask::Handle h) {
        if (!h || h.promise().done) return;
        const engine::WaitState& w = h.promise().wait;
        if (w.kind == engine::WaitState::Kind::Custom && w.custom->KeepWaiting()) return;
        h.resume();
    }
    std::vector<engine::FrameTask::Handle> tasks_;
    engine::Event<>::Token token_ = 0;
};

enum class Clock { PlayMode, Editor };

// Runs frames of 1/60 s on the clock under test.
class Runner : public ::testing::TestWithParam<Clock> {
protected:
    static constexpr double kFrame = testing_support::TestWorld::kFrame;

    Runner() {
        if (PlayMode()) {
            world_.emplace();
            Veyra::Instance();
        } else {
            engine::Debug::SetConsoleOutput(false);
            Veyra::UseEditorClock([this] { return editorTime_; });
            editor_.emplace();
        }
    }
    ~Runner() override {
        editor_.reset();
        if (!PlayMode()) Veyra::UseEditorClock({});
    }

    bool PlayMode() const { return GetParam() == Clock::PlayMode; }
    // Scene objects, the game's time scale, pools and Clear are play mode's.
    testing_support::TestWorld& World() { return *world_; }

    void Step(int frames = 1) {
        if (PlayMode()) return world_->Step(frames);
        for (int k = 0; k < frames; ++k) {
            editorTime_ += kFrame;
            ++editorUpdates_;
            Veyra::RaiseEditorUpdate();
        }
    }
    // Game time in play mode; the editor has one clock.
    void RunFor(double seconds) {
        if (PlayMode()) return world_->RunFor(seconds);
        RunForRealTime(seconds);
    }
    void RunForRealTime(double seconds) {
        if (PlayMode()) return world_->RunForRealTime(seconds);
        const double end = editorTime_ + seconds - 1e-9;
        while (editorTime_ < end) Step();
    }
    std::uint64_t Frame() const { return PlayMode() ? engine::Time::frameCount() : editorUpdates_; }

    Recorder Recording() {
        Recorder r;
        r.frameNow = [this] { return Frame(); };
        return r;
    }
    std::shared_ptr<Interpolation<float>> Make(Recorder& r, float from, float to, float duration) {
        return MakeRecorded(r, from, to, duration);
    }
    std::shared_ptr<Interpolation<float>> Recycled() { return Veyra::To<float>(0, 1, 1, nullptr); }
    const InterpolationPool<float>* FloatPool() const { return Veyra::interpolationManager()->PoolOf<float>(); }

    engine::LogCapture log;

private:
    std::optional<testing_support::TestWorld> world_;
    std::optional<EditorTasks> editor_;
    double editorTime_ = 0;
    std::uint64_t editorUpdates_ = 0;
};

#define PLAY_MODE_ONLY(why) \
    if (!PlayMode()) GTEST_SKIP() << why

TEST_P(Runner, DelayRepeatsAndReverseFireCallbacksInOrder) {
    Recorder r = Recording();
    auto i = Make(r, 0, 10, 0.1f);
    i->SetStartDelay(0.05f).SetRepeatCount(2).SetLoopType(LoopTypes::Reverse);
    i->Start();
    RunForRealTime(0.03);
    EXPECT_TRUE(r.events.empty());
    RunForRealTime(1.0);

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
    if (PlayMode()) {
        EXPECT_EQ(FloatPool()->availableCount(), 5u) << "back in its pool";
    } else {
        EXPECT_EQ(Veyra::interpolationManager(), nullptr) << "no pools outside play mode";
        EXPECT_TRUE(i->IsCached());
    }
}

// A reversing loop's values read back swapped from the end of each pass on, while it runs.
TEST_P(Runner, ReversingLoopShowsItsSwappedValuesAtEveryPassEnd) {
    std::vector<std::pair<float, float>> seen;
    auto i = Veyra::To<float>(0, 10, 0.1f, [](float) {});
    i->SetRepeatCount(2).SetLoopType(LoopTypes::Reverse);
    i->OnComplete([&](Interpolable&) { seen.emplace_back(i->StartValue(), i->EndValue()); });
    i->Start();
    RunFor(0.05);
    EXPECT_EQ(std::make_pair(i->StartValue(), i->EndValue()), std::make_pair(0.0f, 10.0f));
    RunFor(1.0);
    EXPECT_EQ(seen, (std::vector<std::pair<float, float>>{{10, 0}, {0, 10}, {10, 0}}));
}

TEST_P(Runner, DurationZeroNeverCallsTheSetter) {
    Recorder r = Recording();
    Make(r, 0, 1, 0)->Start();
    Step(5);
    EXPECT_EQ(r.events, (Strings{"start", "complete", "terminate"}));
    EXPECT_TRUE(r.values.empty());
}

TEST_P(Runner, TerminateMidPassEndsAtOnceWithoutComplete) {
    Recorder r = Recording();
    auto i = Make(r, 0, 1, 1.0f);
    i->Start();
    Step(10);
    InterpolationBase* raw = i.get();
    i->Terminate();
    EXPECT_EQ(r.events, (Strings{"start", "terminate"}));
    i->Terminate();  // second call: no effect
    EXPECT_EQ(r.events.size(), 2u);
    if (PlayMode()) {
        EXPECT_EQ(FloatPool()->availableCount(), 5u) << "pushed back once";
    }
    const std::size_t steps = r.values.size();
    Step(10);
    EXPECT_EQ(r.values.size(), steps);
    EXPECT_EQ(r.events.size(), 2u);
    if (PlayMode()) {
        EXPECT_EQ(Recycled().get(), raw);
    }
}

TEST_P(Runner, TimeScaleZeroHoldsProgressUnlessPauseIsIgnored) {
    PLAY_MODE_ONLY("the editor clock has no time scale");
    engine::Time::timeScale(0);
    Recorder held = Recording(), moving = Recording();
    auto a = Make(held, 0, 1, 0.5f);
    a->SetStartDelay(0.1f);
    a->Start();
    auto b = Make(moving, 0, 1, 0.5f);
    b->SetDisableOnPause(false);
    b->Start();
    RunForRealTime(1.0);

    // The start delay runs out in real time; the steps then stand still at progress 0.
    EXPECT_EQ(held.events, (Strings{"start"}));
    ASSERT_FALSE(held.values.empty());
    EXPECT_TRUE(std::all_of(held.values.begin(), held.values.end(), [](float v) { return v == 0.0f; }));
    EXPECT_EQ(moving.events, (Strings{"start", "complete", "terminate"}));
    EXPECT_EQ(moving.values.back(), 1.0f);
}

TEST_P(Runner, TimeScaleTwoHalvesThePass) {
    Recorder r = Recording();
    auto i = Make(r, 0, 1, 1.0f);
    i->TimeScale(2);
    i->Start();
    RunFor(0.45);
    EXPECT_EQ(r.events, (Strings{"start"}));
    RunFor(0.1);
    EXPECT_EQ(r.events, (Strings{"start", "complete", "terminate"}));
}

TEST_P(Runner, HiddenAncestorPausesThePass) {
    PLAY_MODE_ONLY("scene objects need a world");
    engine::GameObject* parent = World().Create("parent");
    engine::GameObject* child = World().Create("child", &parent->transform());
    Recorder r = Recording();
    auto i = Make(r, 0, 1, 1.0f);
    i->SetSceneObject(child);
    i->Start();
    RunFor(0.5);
    parent->SetActive(false);
    const std::size_t stepsBeforeHiding = r.values.size();
    RunFor(0.5);
    EXPECT_EQ(r.values.size(), stepsBeforeHiding);
    EXPECT_FALSE(i->IsPlaying());
    parent->SetActive(true);
    RunFor(0.4);
    EXPECT_EQ(r.events, (Strings{"start"}));
    RunFor(0.2);
    EXPECT_EQ(r.events, (Strings{"start", "complete", "terminate"}));
}

TEST_P(Runner, DestroyedSceneObjectTerminatesWithoutComplete) {
    PLAY_MODE_ONLY("scene objects need a world");
    engine::GameObject* go = World().Create("target");
    Recorder r = Recording();
    auto i = Make(r, 0, 1, 1.0f);
    i->SetSceneObject(go);
    i->Start();
    Step(3);
    engine::Destroy(go);
    Step(3);
    EXPECT_EQ(r.events, (Strings{"start", "terminate"}));
    EXPECT_TRUE(i->IsTerminated());
}

TEST_P(Runner, ClearStopsRunningInterpolationsSilently) {
    PLAY_MODE_ONLY("Clear stops the play-mode facade's tasks");
    Recorder r = Recording();
    auto i = Make(r, 0, 1, 1.0f);
    i->SetCached();
    i->Start();
    Step(3);
    Veyra::Clear();
    const std::size_t steps = r.values.size();
    Step(5);
    EXPECT_EQ(r.values.size(), steps);
    EXPECT_EQ(r.events, (Strings{"start"}));
    // The stopped run no longer holds the interpolation: a cached one can run again.
    i->Start();
    RunFor(1.1);
    EXPECT_EQ(r.events, (Strings{"start", "start", "complete", "terminate"}));
}

// A second Start while the run is driven is ignored: no second driver, and the running pass goes
// on where it stands.
TEST_P(Runner, SecondStartWhileRunningIsIgnored) {
    Recorder r = Recording();
    auto i = Make(r, 0, 1, 1.0f);
    i->Start();
    RunFor(0.5);
    i->Start();
    RunFor(0.45);
    EXPECT_EQ(r.events, (Strings{"start"}));
    RunFor(0.1);
    EXPECT_EQ(r.events, (Strings{"start", "complete", "terminate"}));
    std::vector<std::uint64_t> frames = r.valueFrames;
    EXPECT_EQ(std::unique(frames.begin(), frames.end()), frames.end()) << "one value per frame";
}

// The driver of an ended run never drives the object once the pool hands it out again.
TEST_P(Runner, StaleDriverLeavesAReusedObjectAlone) {
    PLAY_MODE_ONLY("only pools hand an object out again");
    Recorder first = Recording();
    auto i = Make(first, 0, 1, 1.0f);
    i->Start();
    Step(2);
    i->Terminate();
    Recorder second = Recording();
    auto again = Make(second, 5, 6, 1.0f);
    ASSERT_EQ(again.get(), i.get());
    Step(5);
    EXPECT_TRUE(second.values.empty()) << "not started, so nothing may set its value";
    again->Start();
    Step(5);
    std::vector<std::uint64_t> frames = second.valueFrames;
    EXPECT_EQ(std::unique(frames.begin(), frames.end()), frames.end());
    EXPECT_TRUE(std::all_of(second.values.begin(), second.values.end(), [](float v) { return v >= 5 && v <= 6; }));
}

// A setter or callback that ends its own run and asks for a new interpolation of the same type
// gets another object: the running one is handed out again only once it has returned.
TEST_P(Runner, EndingARunFromItsOwnCallbackIsSafe) {
    for (bool fromSetter : {false, true}) {
        SCOPED_TRACE(fromSetter ? "setter" : "update callback");
        Recorder r = Recording();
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
        Step(5);
        ASSERT_NE(replacement, nullptr);
        EXPECT_NE(replacement, i);
        EXPECT_TRUE(i->IsTerminated());
        EXPECT_GT(r.values.size(), 1u);
        EXPECT_TRUE(std::all_of(r.values.begin() + 1, r.values.end(), [](float v) { return v >= 3 && v <= 4; }));
        if (PlayMode()) {
            EXPECT_EQ(Recycled(), i) << "back on top once its call returned";
        }
        replacement->Terminate();
    }
}

TEST_P(Runner, CustomEaseNeedsACurve) {
    Recorder r = Recording();
    auto i = Make(r, 0, 1, 0.5f);
    i->SetEaseType(EaseTypes::Custom);
    i->Start();
    Step(3);
    EXPECT_FALSE(i->IsStarted());
    EXPECT_TRUE(r.events.empty());
    i->SetCustomEase(std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 0, 1, 1)));
    i->Start();
    RunFor(0.6);
    EXPECT_EQ(r.events, (Strings{"start", "complete", "terminate"}));
    EXPECT_EQ(r.values.back(), 1.0f);
}

// Settings changed while a pass runs reach the runner at once: a reversed pass heads back from
// where it stands, a doubled time scale ends it early.
TEST_P(Runner, SettingsChangedWhileRunningTakeEffect) {
    Recorder r = Recording();
    auto i = Make(r, 0, 10, 1.0f);
    i->Start();
    RunFor(0.5);
    const float halfway = r.values.back();
    i->Reverse();
    i->TimeScale(2);
    Step();
    EXPECT_LT(r.values.back(), halfway);
    RunFor(0.3);
    EXPECT_EQ(r.events, (Strings{"start", "complete", "terminate"}));
    EXPECT_EQ(r.values.back(), 0.0f);
}

// A setter that throws ends its own run with an error; other runs go on, and the interpolation
// can be started again.
TEST_P(Runner, ThrowingSetterEndsOnlyItsRun) {
    bool fail = true;
    auto failing = Veyra::To<float>(0, 1, 0.2f, [&](float) {
        if (fail) throw std::runtime_error("setter broke");
    });
    failing->SetCached();
    Recorder other = Recording();
    failing->Start();
    Make(other, 0, 1, 0.2f)->Start();
    RunFor(0.3);
    EXPECT_TRUE(log.Contains("setter broke", engine::LogLevel::Error));
    EXPECT_EQ(other.events, (Strings{"start", "complete", "terminate"}));
    fail = false;
    bool completed = false;
    failing->OnComplete([&](Interpolable&) { completed = true; });
    failing->Start();
    RunFor(0.3);
    EXPECT_TRUE(completed);
}

// The runner keeps a run's setter while the run is in it: a setter that restarts its own run,
// clears the runner or starts many more runs goes on setting values to the end, and so do the
// runs it started.
TEST_P(Runner, SetterThatRestartsClearsOrStartsMoreKeepsSetting) {
    enum class Act { Restart, Clear, StartMany };
    for (Act act : {Act::Restart, Act::Clear, Act::StartMany}) {
        if (act == Act::Clear && !PlayMode()) continue;  // Clear stops the play-mode facade's tasks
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
                case Act::Clear:
                    Veyra::Clear();
                    break;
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
        Step(3);
        if (act == Act::Clear) {
            EXPECT_EQ(values.size(), 1u) << "cleared: no further values";
            i->Start();
        }
        RunFor(0.6);
        EXPECT_EQ(values.back(), 1.0f);
        EXPECT_TRUE(i->IsTerminated());
        EXPECT_TRUE(std::all_of(moreValues.begin(), moreValues.end(),
                                [&](float m) { return m == (more.empty() ? -1.0f : 1.0f); }));
    }
}

// Clear from inside a callback ends every run, the one calling included; a run started right
// after it in the same callback is not taken with them.
TEST_P(Runner, ClearFromACallbackSparesRunsStartedAfterIt) {
    PLAY_MODE_ONLY("Clear stops the play-mode facade's tasks");
    Recorder cleared = Recording(), survivor = Recording(), late = Recording();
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
    RunFor(0.5);
    EXPECT_EQ(cleared.events, (Strings{"start"}));
    EXPECT_TRUE(late.events.empty());
    EXPECT_EQ(survivor.events, (Strings{"start", "complete", "terminate"}));
}

// A callback that clears the facade may let go of the last holds on its own interpolation; the
// object outlives the callback and goes once it has returned.
TEST_P(Runner, ClearFromTheCallbackOfAnUnheldInterpolation) {
    PLAY_MODE_ONLY("Clear stops the play-mode facade's tasks");
    // Freed with the interpolation's setter, that is with the interpolation.
    struct Sentinel {
        bool& freed;
        ~Sentinel() { freed = true; }
    };
    bool freed = false, freedDuringCallback = false;
    int updates = 0;
    {
        const std::shared_ptr<Sentinel> sentinel(new Sentinel{freed});
        auto i = Veyra::To<float>(0, 1, 1.0f, [sentinel](float) {});
        i->UpdateCallback([&](Interpolable&) {
            ++updates;
            Veyra::Clear();
            freedDuringCallback = freed;
        });
        i->Start();
    }
    Step(3);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(freedDuringCallback);
    EXPECT_TRUE(freed);
}

// A loop with nothing to call at its pass ends sets the same values on the same frames as one
// with a complete callback, waits included.
TEST_P(Runner, LoopWithoutCallbacksStepsLikeOneWithThem) {
    struct Case {
        LoopTypes loop;
        std::int32_t repeats;
        float interval;
    };
    for (const Case c : {Case{LoopTypes::Reverse, 3, 0}, Case{LoopTypes::Restart, 2, 0.05f}}) {
        Recorder quiet = Recording(), watched = Recording();
        int completes = 0;
        auto a = Veyra::To<float>(0, 10, 0.1f, quiet.Setter());
        a->TerminateCallback([&](Interpolable&) { quiet.Event("terminate"); });
        auto b = Veyra::To<float>(0, 10, 0.1f, watched.Setter());
        b->OnComplete([&](Interpolable&) { ++completes; });
        for (auto* i : {a.get(), b.get()})
            i->SetRepeatCount(c.repeats).SetLoopType(c.loop).SetRepeatInterval(c.interval);
        a->Start();
        b->Start();
        RunForRealTime(2.0);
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
TEST_P(Runner, CallbacksGivenToAQuietLoopWhileItRunsAreCalled) {
    std::vector<float> values;
    std::vector<std::uint64_t> updateFrames, setFrames;
    int completes = 0, added = 0;
    std::size_t firstOfSecondPass = 0;
    std::shared_ptr<Interpolation<float>> i;
    i = Veyra::To<float>(0, 10, 0.1f, [&](float v) {
        setFrames.push_back(Frame());
        const bool turned = !values.empty() && v < values.back();
        values.push_back(v);
        if (turned && added == 0) {
            ++added;
            firstOfSecondPass = values.size() - 1;
            i->OnComplete([&](Interpolable&) { ++completes; });
            i->UpdateCallback([&](Interpolable&) { updateFrames.push_back(Frame()); });
        }
    });
    i->SetRepeatCount(-1).SetLoopType(LoopTypes::Reverse);
    i->Start();
    RunFor(0.15);  // into the second pass
    ASSERT_EQ(added, 1);
    EXPECT_EQ(updateFrames, std::vector<std::uint64_t>(
                                setFrames.begin() + static_cast<std::ptrdiff_t>(firstOfSecondPass), setFrames.end()));
    RunFor(0.1);
    EXPECT_EQ(completes, 1);
    i->CompleteCallback(nullptr);
    i->UpdateCallback(nullptr);  // quiet again
    RunFor(0.25);
    i->OnComplete([&](Interpolable&) { completes += 10; });
    RunFor(0.25);
    EXPECT_GE(completes, 11);
    i->CompleteCallback(nullptr);
    i->UpdateCallback(nullptr);  // quiet again
    i->CompleteCallback([&](Interpolable&) { completes = 100; });
    RunFor(0.25);
    EXPECT_EQ(completes, 100);
    i->Terminate();
}

// An update callback that a plain run's setter sets in the middle of a pass is called on that
// frame, as after every step that set a value.
TEST_P(Runner, UpdateCallbackSetMidPassIsCalledOnThatFrame) {
    std::vector<std::uint64_t> setFrames, updateFrames;
    std::shared_ptr<Interpolation<float>> i;
    i = Veyra::To<float>(0, 1, 0.2f, [&](float) {
        setFrames.push_back(Frame());
        if (setFrames.size() == 3) i->UpdateCallback([&](Interpolable&) { updateFrames.push_back(Frame()); });
    });
    i->Start();
    RunFor(0.3);
    ASSERT_GT(setFrames.size(), 3u);
    EXPECT_EQ(updateFrames, std::vector<std::uint64_t>(setFrames.begin() + 2, setFrames.end()));
}

// A run written in place puts the values a setter would get into the caller's float, on the same
// frames (reversing loops, time scale, a curve of the table); a manual Interpolate writes there
// too; a pooled object handed out again with a setter leaves the old float alone.
TEST_P(Runner, InPlaceRunWritesWhatASetterWouldGet) {
    struct Case {
        EaseTypes ease;
        LoopTypes loop;
        float duration, timeScale;
    };
    for (const Case c : {Case{EaseTypes::QuadOut, LoopTypes::Reverse, 0.37f, 1},
                         Case{EaseTypes::Linear, LoopTypes::Restart, 0.1f, 0.7f},
                         Case{EaseTypes::ElasticInOut, LoopTypes::Reverse, 0.25f, 2}}) {
        Recorder calls = Recording();
        float value = -1;
        std::vector<float> written;
        auto bySetter = Veyra::To<float>(3, -5, c.duration, calls.Setter());
        auto inPlace = Veyra::To<float>(&value, 3, -5, c.duration);
        for (auto* i : {bySetter.get(), inPlace.get()}) {
            i->SetEaseType(c.ease).SetLoopType(c.loop).SetRepeatCount(2);
            i->TimeScale(c.timeScale);
            i->Start();
        }
        for (int frame = 0; frame < 200; ++frame) {
            const float before = value;
            Step();
            if (value != before || (calls.values.size() > written.size())) written.push_back(value);
        }
        EXPECT_GT(calls.values.size(), 20u);
        EXPECT_EQ(written, calls.values);
        EXPECT_TRUE(inPlace->IsTerminated());
    }

    float target = 0;
    auto manual = Veyra::To<float>(&target, 0, 10, 1);
    manual->CanBeInterpolated();
    manual->Interpolate(0.5f);
    EXPECT_EQ(target, 5.0f);
    manual->Start();
    Step(3);
    EXPECT_GT(target, 0.0f);
    manual->Terminate();
    if (PlayMode()) {
        target = 0;
        Recorder r = Recording();
        auto again = Veyra::To<float>(0, 1, 0.1f, r.Setter());
        EXPECT_EQ(again.get(), manual.get()) << "the pool hands the same object out";
        again->Start();
        RunFor(0.2);
        EXPECT_FALSE(r.values.empty());
        EXPECT_EQ(target, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(BothClocks, Runner, ::testing::Values(Clock::PlayMode, Clock::Editor),
                         [](const ::testing::TestParamInfo<Clock>& info) {
                             return info.param == Clock::PlayMode ? "PlayMode" : "Editor";
                         });

// Outside play mode the editor support runs the facade's editor tasks; without it nothing runs.
TEST(EditorClock, WithoutAnEditorTaskRunnerNothingStarts) {
    ASSERT_FALSE(engine::World::HasCurrent());
    auto i = Veyra::To<float>(0, 1, 1, nullptr);
    i->Start();
    EXPECT_FALSE(i->IsStarted());
}

}  // namespace
}  // namespace VeyraEngine::Interpolations::testing
