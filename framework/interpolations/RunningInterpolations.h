#pragma once
// The running interpolations of value type T as one dense array of plain step records, stepped
// once per tick in start order (as a particle system steps its particles). A record copies the
// settings it needs and holds the run's setter (or the value it writes in place) and its values,
// so a plain pass (no scene object, no update callback) reads only its record: a float run
// written in place reads one cache line. What only waits, callbacks, the hide check and the ends
// of passes read lies aside, in a second array. With no complete callback either, the ends and
// restarts of its passes leave the interpolation object unread too. A pass's progress is its
// timer times the duration's reciprocal (PassTime.h), so a frame does not divide.
//
// The steps follow one rule set, whatever the clock (StepClock): the start delay and the repeat
// interval are waits in real time that end on a later tick; each frame of a pass adds the tick's
// delta (the real one while the game is paused, unless the interpolation holds still on pause)
// times its time scale, and sets the eased value; the tick after the pass is over it completes,
// and the tick after its interval it starts the next pass or terminates. A run that ends or
// restarts from a setter or callback is left alone from then on.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/RectOffset.h"
#include "framework/interpolations/Interpolation.h"
#include "framework/interpolations/InterpolationLane.h"
#include "framework/interpolations/PassTime.h"

namespace VeyraEngine::Interpolations {

template <class T>
class RunningInterpolations final : public InterpolationLane {
public:
    RunningInterpolations() = default;
    ~RunningInterpolations() override { Clear(); }
    RunningInterpolations(const RunningInterpolations&) = delete;
    RunningInterpolations& operator=(const RunningInterpolations&) = delete;

    void Add(std::shared_ptr<InterpolationBase> interpolation, const StepClock& clock) override {
        auto& it = static_cast<Interpolation<T>&>(*interpolation);
        it.mLane = this;
        it.mSlot = static_cast<std::uint32_t>(steps_.size() + arrivals_.size());
        Record& r = stepping_ ? arrivals_.emplace_back() : steps_.emplace_back();
        Aside& a = asides_.emplace_back();
        keep_.push_back(std::move(interpolation));
        r.object = &it;
        r.live = true;
        r.setter = std::move(it.mSetter);
        r.out = it.mTarget;
        r.from = std::move(it.mStartValue);
        r.to = std::move(it.mEndValue);
        r.phase = Phase::Delay;
        a.waitFrame = clock.frame;
        a.until = clock.realTime + it.mStartDelay;
        Copy(r, a, it);
    }

    void Refresh(std::uint32_t slot) override {
        Record& r = Live(slot);
        Copy(r, asides_[slot], *r.object);
    }

    void Drop(std::uint32_t slot) override {
        Record& r = At(slot);
        WIBBLO_ASSERT(r.object, "a run's record freed twice");
        if (slot != calling_) r.object->mSetter = std::move(r.setter);  // a running setter goes back when it returns
        GiveBackValues(r);
        r.object = nullptr;
        r.live = false;
        ++dropped_;
    }

    bool Step(const StepClock& clock, const std::uint64_t& generation) override {
        const std::uint64_t mine = generation;
        // Records added from here on (by setters and callbacks) wait for the next tick.
        const std::size_t count = steps_.size();
        stepping_ = true;
        for (std::size_t i = 0; i < count; ++i) {
            const Record& r = steps_[i];
            if (!r.live) continue;
            if (r.phase != Phase::Pass && !WaitIsOver(asides_[i], clock)) continue;
            try {
                if (r.phase == Phase::Pass && r.timer < r.duration) {
                    // A plain run has nothing to check: it played when its pass began.
                    if (r.plain) {
                        Advance(i, clock, generation);
                    } else {
                        PassFrame(i, clock, generation);
                    }
                } else {
                    Resume(i, clock, generation);
                }
            } catch (const std::exception& e) {
                Fail(i, e.what(), generation == mine);
            } catch (...) {
                Fail(i, "unknown error", generation == mine);
            }
            if (generation != mine) break;
        }
        stepping_ = false;
        for (Record& r : arrivals_) steps_.push_back(std::move(r));
        arrivals_.clear();
        if (generation != mine) return false;
        if (dropped_ > 0 && dropped_ * 2 >= steps_.size()) Compact();
        return true;
    }

    void Clear() override {
        for (std::size_t k = 0; k < steps_.size() + arrivals_.size(); ++k) {
            Record& r = At(k);
            if (!r.object) continue;
            if (k != calling_) r.object->mSetter = std::move(r.setter);
            GiveBackValues(r);
            r.object->mLane = nullptr;
        }
        // A setter running now: its record and object stay until it returns.
        if (calling_ != kNone) {
            retiredObject_ = keep_[calling_];
            retired_ = std::move(steps_);
            calling_ = kNone;
        }
        steps_.clear();
        arrivals_.clear();
        asides_.clear();
        dropped_ = 0;
        // Last: releasing may run destructors of captured state that start interpolations.
        std::vector<std::shared_ptr<InterpolationBase>> released;
        released.swap(keep_);
    }

    // Where the interpolation's setter and values are kept now: in its record while a run is in
    // the runner.
    static typename Interpolation<T>::Setter& SetterHomeOf(Interpolation<T>& it) {
        return it.mLane ? RecordOf(it).setter : it.mSetter;
    }
    static const T& StartValueOf(const Interpolation<T>& it) { return it.mLane ? RecordOf(it).from : it.mStartValue; }
    static const T& EndValueOf(const Interpolation<T>& it) { return it.mLane ? RecordOf(it).to : it.mEndValue; }
    static void SwapValuesOf(Interpolation<T>& it) {
        if (it.mLane) {
            Record& r = RecordOf(it);
            std::swap(r.from, r.to);
        } else {
            std::swap(it.mStartValue, it.mEndValue);
        }
    }

private:
    enum class Phase : std::uint8_t { Delay, Pass, Interval };
    // What a plain frame of a pass reads and writes. A float run written in place reads the first
    // cache line only; a setter's run the second too.
    struct alignas(64) Record {
        T* out = nullptr;  // the caller's value, written in place of calling a setter
        T from{}, to{};
        double inverseDuration = 0;  // 1 / duration, set with it (PassTime.h)
        float duration = 0, timer = 0, timeScale = 1;
        EaseTypes ease = EaseTypes::Linear;
        Phase phase = Phase::Delay;
        bool live : 1 = false;  // object is set: the run is not over
        bool disableOnPause : 1 = true;
        bool plain : 1 = false;                    // no scene object and no update callback
        bool quietEnds : 1 = false;                // plain and no complete callback: a pass end calls nothing
        bool playing : 1 = false;                  // the run's last hide check said yes (kept as IsPlaying)
        Interpolation<T>* object = nullptr;        // null once the run is over
        typename Interpolation<T>::Setter setter;  // the run's own, back to the object when the run ends
    };
    // The rest: waits, curves, loops.
    struct Aside {
        const engine::AnimationCurve* curve = nullptr;
        double until = 0;             // Delay, Interval: real time to reach
        std::uint64_t waitFrame = 0;  // the tick the wait began: it ends on a later one
        std::int32_t repeatCount = 0, loopCount = 0;
        float repeatInterval = 0;
        RotationModes rotation = RotationModes::Around360;
        LoopTypes loop = LoopTypes::Restart;
    };

    // --- The step rules: every tick of a run goes through these --------------------------------------

    // A wait is over (the start delay, or a repeat interval: the next pass begins), or a pass is.
    void Resume(std::size_t i, const StepClock& clock, const std::uint64_t& generation) {
        if (steps_[i].phase == Phase::Pass) return EndPass(i, clock, generation);
        if (steps_[i].phase == Phase::Delay && !Call(i, steps_[i].object->mStartCallback, generation)) return;
        const Aside& a = asides_[i];
        if (a.repeatCount != -1 && a.repeatCount < a.loopCount) {
            steps_[i].object->Terminate();
            return;
        }
        Record& r = steps_[i];
        r.phase = Phase::Pass;
        r.timer = 0;
        if (r.timer < r.duration) {
            PassFrame(i, clock, generation);
        } else {
            EndPass(i, clock, generation);
        }
    }

    // One frame of a pass that needs its hide check first (a scene object, an update callback,
    // or the first frame of a pass: a plain run is checked once, so that it reads as playing).
    void PassFrame(std::size_t i, const StepClock& clock, const std::uint64_t& generation) {
        const Record& r = steps_[i];
        if ((!r.plain || !r.playing) && !HideCheckPasses(i)) return;
        Advance(i, clock, generation);
    }

    // The pass step, the same on every path: the tick's time into the timer, the eased value to
    // the setter, then the update callback, which the setter may just have given it.
    void Advance(std::size_t i, const StepClock& clock, const std::uint64_t& generation) {
        Record& r = steps_[i];
        WIBBLO_ASSERT(r.playing, "a pass stepped without a hide check that let it play");
        r.timer += Delta(r, clock) * r.timeScale;
        // Still current, so `r` has not moved.
        if (Set(i, PassProgress(r.timer, r.inverseDuration), generation) && !r.plain)
            Call(i, r.object->mUpdateCallback, generation);
    }

    // False when the pass stands still this frame: its scene object is hidden, or was destroyed
    // (the run then terminates). Out of line: a plain run never gets here twice.
    [[gnu::noinline]] bool HideCheckPasses(std::size_t i) {
        Record& r = steps_[i];
        Interpolation<T>& it = *r.object;
        if (it.mHasSceneObject && !it.mSceneObject) {
            it.Terminate();
            return false;
        }
        r.playing = it.CanBeInterpolated();
        return r.playing;
    }

    // The pass is over: count it, turn a reversing loop, CompleteCallback, then the interval.
    void EndPass(std::size_t i, const StepClock& clock, const std::uint64_t& generation) {
        Record& r = steps_[i];
        Aside& a = asides_[i];
        if (a.repeatCount != -1) ++a.loopCount;
        if (a.loop == LoopTypes::Reverse) std::swap(r.from, r.to);
        if (!r.quietEnds && !Call(i, r.object->mCompleteCallback, generation)) return;
        Record& after = steps_[i];
        after.phase = Phase::Interval;
        Aside& wait = asides_[i];
        wait.waitFrame = clock.frame;
        wait.until = clock.realTime + wait.repeatInterval;
    }

    // The eased value for `time` to the run's setter. False when the run ended or the lane was
    // cleared meanwhile: the record may be gone, so the caller touches nothing more.
    bool Set(std::size_t i, float time, const std::uint64_t& generation) {
        // Easing has no rule for rectangle offsets: leave the caller's value alone.
        if constexpr (std::is_same_v<T, engine::RectOffset>) {
            return true;
        } else {
            const Record& r = steps_[i];
            if (!r.out && !r.setter) return true;
            const engine::AnimationCurve* curve = r.ease == EaseTypes::Custom ? asides_[i].curve : nullptr;
            RotationModes rotation = RotationModes::Around360;
            if constexpr (std::is_same_v<T, engine::Quaternion>) rotation = asides_[i].rotation;
            const T value = Easing::Ease<T>(r.ease, r.from, r.to, time, curve, rotation);
            // In place: no code of the caller's runs, so the run stays as it was.
            if (r.out) {
                *r.out = value;
                return true;
            }
            bool current = false;
            {
                const Calling calling(*this, i, generation, current);
                r.setter(value);
            }
            return current;
        }
    }

    // One of the run's callbacks, if set; false as for Set. Out of line, off the plain pass.
    [[gnu::noinline]] bool Call(std::size_t i, const InterpolationBase::SharedCallback& callback,
                                const std::uint64_t& generation) {
        if (!callback) return true;
        const std::uint64_t mine = generation;
        Interpolation<T>* const it = steps_[i].object;
        [[maybe_unused]] const Record* const before = steps_.data();
        it->Fire(callback);
        if (generation != mine) return false;
        WIBBLO_ASSERT(steps_.data() == before, "the records moved while a callback ran");
        return steps_[i].object == it;
    }

    // --- Re-entrancy: what a setter or callback may do, and why each step above stays safe ---------

    // While a setter runs from its record, the record stays where it is: the setter may end,
    // restart or clear its run, and a Drop or Clear meanwhile leaves the setter in the record.
    // When it returns, it goes on to where its interpolation now keeps its setter.
    struct Calling {
        Calling(RunningInterpolations& lane, std::size_t slot, const std::uint64_t& generation, bool& current)
            : lane(lane),
              slot(slot),
              record(&lane.steps_[slot]),
              object(record->object),
              generation(generation),
              mine(generation),
              current(current),
              outer(std::exchange(InterpolationBase::sRunnerCalling, object)) {
            lane.calling_ = slot;
        }
        ~Calling() {
            InterpolationBase::sRunnerCalling = outer;
            // Slots are never reused during a step: the record holds this run or, once it ended, none.
            current = generation == mine && record->object;
            WIBBLO_ASSERT(generation != mine || &lane.steps_[slot] == record, "a record moved while its setter ran");
            if (current) {
                lane.calling_ = kNone;
                return;
            }
            lane.HandOver(*record, *object);
        }
        Calling(const Calling&) = delete;
        Calling& operator=(const Calling&) = delete;

        RunningInterpolations& lane;
        std::size_t slot;
        Record* record;  // in steps_, or in retired_ after a Clear: the buffer moved, not the record
        Interpolation<T>* object;
        const std::uint64_t& generation;
        std::uint64_t mine;
        bool& current;  // set when the call is over: the run is still in its record
        // Meanwhile the pool does not hand the object out again.
        const InterpolationBase* outer;
    };

    // The setter of a record whose run ended while it ran goes to where its interpolation now
    // keeps one, unless that place has a setter of its own.
    void HandOver(Record& r, Interpolation<T>& it) {
        calling_ = kNone;
        auto& home = SetterHomeOf(it);
        if (!home) home = std::move(r.setter);
        // Last: destructors of captured state may start interpolations.
        std::vector<Record> retired;
        retired.swap(retired_);
        const auto object = std::move(retiredObject_);
    }

    static bool WaitIsOver(const Aside& a, const StepClock& clock) {
        return a.waitFrame < clock.frame && clock.realTime >= a.until;
    }

    static void Copy(Record& r, Aside& a, const Interpolation<T>& it) {
        a.curve = it.mEaseType == EaseTypes::Custom ? it.mCustomEase.get() : nullptr;
        r.duration = it.mDuration;
        r.inverseDuration = InverseDuration(it.mDuration);
        r.timeScale = it.mTimeScale;
        a.repeatCount = it.mRepeatCount;
        a.repeatInterval = it.mRepeatInterval;
        r.ease = it.mEaseType;
        a.rotation = it.mRotationMode;
        a.loop = it.mLoopType;
        r.disableOnPause = it.mDisableOnPause;
        r.plain = !it.mHasSceneObject && !it.mUpdateCallback;
        r.quietEnds = r.plain && !it.mCompleteCallback;
    }

    static float Delta(const Record& r, const StepClock& clock) {
        return r.disableOnPause || clock.deltaTime != 0 ? clock.deltaTime : clock.unscaledDeltaTime;
    }

    // A setter or callback threw: that run ends where it stands, with an error logged as for a
    // failed frame task, and the other runs go on.
    void Fail(std::size_t i, const char* what, bool recordsKept) {
        engine::Debug::LogError(std::string("Frame task \"\" failed: ") + what);
        if (!recordsKept) return;
        InterpolationBase* it = steps_[i].object;
        if (it) it->Detach();
    }

    // Drops the records of ended runs, keeping the start order.
    void Compact() {
        WIBBLO_ASSERT(!stepping_ && calling_ == kNone, "records compacted while a setter or callback ran");
        std::size_t kept = 0;
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            if (!steps_[i].object) {
                released_.push_back(std::move(keep_[i]));
                continue;
            }
            if (kept != i) {
                steps_[kept] = std::move(steps_[i]);
                asides_[kept] = asides_[i];
                keep_[kept] = std::move(keep_[i]);
                steps_[kept].object->mSlot = static_cast<std::uint32_t>(kept);
            }
            ++kept;
        }
        steps_.resize(kept);
        asides_.resize(kept);
        keep_.resize(kept);
        dropped_ = 0;
        released_.clear();  // last: destructors of captured state may start interpolations
    }

    Record& At(std::size_t slot) {
        WIBBLO_ASSERT(slot < steps_.size() + arrivals_.size(), "a run names a record slot its lane never handed out");
        return slot < steps_.size() ? steps_[slot] : arrivals_[slot - steps_.size()];
    }
    // The record of a run still in the lane.
    Record& Live(std::size_t slot) {
        Record& r = At(slot);
        WIBBLO_ASSERT(r.object, "a settings change reached the record of a run that is over");
        return r;
    }
    static Record& RecordOf(const Interpolation<T>& it) {
        Record& r = static_cast<RunningInterpolations&>(*it.mLane).At(it.mSlot);
        WIBBLO_ASSERT(r.object == &it, "an interpolation names a record that holds another run (a stale entry)");
        return r;
    }
    // The run leaves its record: its values go back to the interpolation.
    static void GiveBackValues(Record& r) {
        r.object->mStartValue = std::move(r.from);
        r.object->mEndValue = std::move(r.to);
    }

    static constexpr std::size_t kNone = ~std::size_t{0};

    // The bookkeeping. A setter or callback may start runs (Add), end or restart any run (Drop),
    // change settings (Refresh) or clear the lane (Clear), but never steps the lane; each line
    // says what that may do to the member and why the step stays safe.

    // The records in start order. They never reallocate during a step (new runs go to
    // arrivals_, ended ones stay until Compact), so a record held across a call stays put.
    std::vector<Record> steps_;
    // Runs started during a step: they join steps_ when it is over and first step a tick later.
    std::vector<Record> arrivals_;
    // Side by side with steps_ then arrivals_. Add grows it at once: re-read it after a call.
    std::vector<Aside> asides_;
    // The runs' holds on their objects, released after the records (Compact, Clear), so an
    // object ended from its own setter outlives the call.
    std::vector<std::shared_ptr<InterpolationBase>> keep_;
    std::vector<std::shared_ptr<InterpolationBase>> released_;  // scratch of Compact
    // Ended runs leave an empty record (object null), counted here; Compact removes them only
    // between steps, so the indices a step holds never shift.
    std::size_t dropped_ = 0;
    // A step is under way: Add puts new runs in arrivals_.
    bool stepping_ = false;
    // The record whose setter runs now: Drop and Clear leave that setter in place, since it is
    // executing, and HandOver gives it back when it returns.
    std::size_t calling_ = kNone;
    // A Clear during a setter moves the records here (the buffer, not the records) and keeps the
    // setter's object, both until the setter returns.
    std::vector<Record> retired_;
    std::shared_ptr<InterpolationBase> retiredObject_;
};

template <class T>
std::unique_ptr<InterpolationLane> Interpolation<T>::NewLane() const {
    return std::make_unique<RunningInterpolations<T>>();
}

template <class T>
Interpolable& Interpolation<T>::Reverse() {
    RunningInterpolations<T>::SwapValuesOf(*this);
    return *this;
}

template <class T>
const T& Interpolation<T>::StartValue() const {
    return RunningInterpolations<T>::StartValueOf(*this);
}

template <class T>
const T& Interpolation<T>::EndValue() const {
    return RunningInterpolations<T>::EndValueOf(*this);
}

template <class T>
typename Interpolation<T>::Setter& Interpolation<T>::SetterHome() {
    return RunningInterpolations<T>::SetterHomeOf(*this);
}

}  // namespace VeyraEngine::Interpolations
