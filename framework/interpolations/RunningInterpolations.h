#pragma once
// The running interpolations of value type T as one dense array of plain step records, stepped
// once per frame in start order (as a particle system steps its particles). A record copies the
// settings it needs and holds the run's setter and values, so a plain pass (no scene object, no update
// callback) reads only its record; what only waits, callbacks, the hide check and the ends of
// passes read lies aside, in a second array. With no complete callback either, the ends and
// restarts of its passes leave the interpolation object unread too.
//
// The steps follow one rule set: the start delay and the repeat interval are waits in real time
// that end on a later frame; each frame of a pass adds the frame's delta (the real one while the
// game is paused, unless the interpolation holds still on pause) times its time scale, and sets
// the eased value; the frame after the pass is over it completes, and the frame after its
// interval it starts the next pass or terminates. A run that ends or restarts from a setter or
// callback is left alone from then on.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/math/RectOffset.h"
#include "framework/interpolations/Interpolation.h"
#include "framework/interpolations/InterpolationLane.h"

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
        // While the lane steps, its records stay where they are: new ones wait aside.
        Record& r = stepping_ ? arrivals_.emplace_back() : steps_.emplace_back();
        Aside& a = asides_.emplace_back();
        keep_.push_back(std::move(interpolation));
        r.object = &it;
        r.setter = std::move(it.mSetter);
        r.from = std::move(it.mStartValue);
        r.to = std::move(it.mEndValue);
        r.phase = Phase::Delay;
        a.waitFrame = clock.frame;
        a.until = clock.realTime + it.mStartDelay;
        Copy(r, a, it);
    }

    void Refresh(std::uint32_t slot) override { Copy(At(slot), asides_[slot], *At(slot).object); }

    void Drop(std::uint32_t slot) override {
        Record& r = At(slot);
        if (slot != calling_) r.object->mSetter = std::move(r.setter);  // a running setter goes back when it returns
        GiveBackValues(r);
        r.object = nullptr;
        ++dropped_;
    }

    bool Step(const StepClock& clock, const std::uint64_t& epoch) override {
        const std::uint64_t mine = epoch;
        // Records added from here on (by setters and callbacks) wait for the next frame.
        const std::size_t count = steps_.size();
        stepping_ = true;
        for (std::size_t i = 0; i < count; ++i) {
            Record& r = steps_[i];
            if (!r.object) continue;
            if (r.phase != Phase::Pass && !WaitIsOver(asides_[i], clock)) continue;
            try {
                if (r.phase == Phase::Pass && r.plain && r.timer < r.duration) {
                    r.timer += Delta(r, clock) * r.timeScale;
                    Set(i, r.timer / r.duration, epoch);
                } else if (r.quietEnds) {
                    QuietResume(i, clock, epoch);
                } else {
                    Resume(i, clock, epoch);
                }
            } catch (const std::exception& e) {
                Fail(i, e.what(), epoch == mine);
            } catch (...) {
                Fail(i, "unknown error", epoch == mine);
            }
            if (epoch != mine) break;
        }
        stepping_ = false;
        for (Record& r : arrivals_) steps_.push_back(std::move(r));
        arrivals_.clear();
        if (epoch != mine) return false;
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
            r.object->mHasDriver = false;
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
    // What a plain frame of a pass reads and writes (for a float, one cache line).
    struct alignas(64) Record {
        Interpolation<T>* object = nullptr;  // null once the run is over
        typename Interpolation<T>::Setter setter;  // the run's own, back to the object when the run ends
        T from{}, to{};
        float duration = 0, timer = 0, timeScale = 1;
        EaseTypes ease = EaseTypes::Linear;
        Phase phase = Phase::Delay;
        bool disableOnPause : 1 = true;
        bool plain : 1 = false;  // no scene object and no update callback
        bool quietEnds : 1 = false;  // plain and no complete callback: a pass end calls nothing
        bool playing : 1 = false;  // the run's last hide check said yes (kept as IsPlaying)
    };
    // The rest: waits, curves, loops.
    struct Aside {
        const engine::AnimationCurve* curve = nullptr;
        double until = 0;  // Delay, Interval: real time to reach
        std::uint64_t waitFrame = 0;  // the frame the wait began: it ends on a later one
        std::int32_t repeatCount = 0, loopCount = 0;
        float repeatInterval = 0;
        RotationModes rotation = RotationModes::Around360;
        LoopTypes loop = LoopTypes::Restart;
    };

    // While a setter runs from its record, the record stays where it is: the setter may end,
    // restart or clear its run, and a Drop or Clear meanwhile leaves the setter in the record.
    // When it returns, it goes on to where its interpolation now keeps its setter.
    struct Calling {
        Calling(RunningInterpolations& lane, std::size_t slot, const std::uint64_t& epoch)
            : lane(lane), slot(slot), object(lane.steps_[slot].object), epoch(epoch), mine(epoch),
              outer(std::exchange(InterpolationBase::sRunnerCalling, object)) {
            lane.calling_ = slot;
        }
        ~Calling() {
            InterpolationBase::sRunnerCalling = outer;
            if (epoch == mine && lane.steps_[slot].object) {
                lane.calling_ = kNone;
                return;
            }
            lane.HandOver(epoch == mine ? lane.steps_[slot] : lane.retired_[slot], *object);
        }
        Calling(const Calling&) = delete;
        Calling& operator=(const Calling&) = delete;

        RunningInterpolations& lane;
        std::size_t slot;
        Interpolation<T>* object;
        const std::uint64_t& epoch;
        std::uint64_t mine;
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

    // One frame of a pass: the eased value for `time` to the setter.
    void Set(std::size_t i, float time, const std::uint64_t& epoch) {
        if constexpr (!std::is_same_v<T, engine::RectOffset>) {
            const Record& r = steps_[i];
            if (!r.setter) return;
            const engine::AnimationCurve* curve = r.ease == EaseTypes::Custom ? asides_[i].curve : nullptr;
            RotationModes rotation = RotationModes::Around360;
            if constexpr (std::is_same_v<T, engine::Quaternion>) rotation = asides_[i].rotation;
            const T value = Easing::Ease<T>(r.ease, r.from, r.to, time, curve, rotation);
            const Calling calling(*this, i, epoch);
            r.setter(value);
        }
    }

    // The full path from the record's wait to its next one.
    void Resume(std::size_t i, const StepClock& clock, const std::uint64_t& epoch) {
        const std::uint64_t mine = epoch;
        Interpolation<T>& it = *steps_[i].object;
        const auto stale = [&] { return epoch != mine || steps_[i].object != &it; };
        const Phase phase = steps_[i].phase;
        if (phase == Phase::Delay) {
            it.Fire(it.mStartCallback);
            if (stale()) return;
        }
        if (phase != Phase::Pass) {
            const Aside& a = asides_[i];
            if (a.repeatCount != -1 && a.repeatCount < a.loopCount) {
                it.Terminate();
                return;
            }
            steps_[i].timer = 0;
        }
        if (steps_[i].timer < steps_[i].duration) {
            if (it.mHasSceneObject && !it.mSceneObject) {
                it.Terminate();
                return;
            }
            steps_[i].playing = it.CanBeInterpolated();
            if (steps_[i].playing) {
                Record& r = steps_[i];
                r.timer += Delta(r, clock) * r.timeScale;
                Set(i, r.timer / r.duration, epoch);
                if (stale()) return;
                it.Fire(it.mUpdateCallback);
                if (stale()) return;
            }
            steps_[i].phase = Phase::Pass;
            return;
        }
        EndPass(steps_[i], asides_[i]);
        it.Fire(it.mCompleteCallback);
        if (stale()) return;
        BeginInterval(steps_[i], asides_[i], clock);
    }

    // Resume for a record whose pass ends call nothing: the ends of passes and a next pass of a
    // run already playing read only the record and its aside.
    void QuietResume(std::size_t i, const StepClock& clock, const std::uint64_t& epoch) {
        Record& r = steps_[i];
        Aside& a = asides_[i];
        if (r.phase == Phase::Pass) {
            EndPass(r, a);
            BeginInterval(r, a, clock);
            return;
        }
        const bool lastPassDone = a.repeatCount != -1 && a.repeatCount < a.loopCount;
        if (r.phase != Phase::Interval || lastPassDone || !r.playing || !(0 < r.duration)) {
            Resume(i, clock, epoch);
            return;
        }
        const std::uint64_t mine = epoch;
        Interpolation<T>* const it = r.object;
        const auto stale = [&] { return epoch != mine || steps_[i].object != it; };
        r.timer = 0;
        r.timer += Delta(r, clock) * r.timeScale;
        Set(i, r.timer / r.duration, epoch);
        if (stale()) return;
        if (!r.plain) {  // the setter gave it an update callback
            it->Fire(it->mUpdateCallback);
            if (stale()) return;
        }
        r.phase = Phase::Pass;
    }

    static void EndPass(Record& r, Aside& a) {
        if (a.repeatCount != -1) ++a.loopCount;
        if (a.loop == LoopTypes::Reverse) std::swap(r.from, r.to);
    }

    static void BeginInterval(Record& r, Aside& a, const StepClock& clock) {
        r.phase = Phase::Interval;
        a.waitFrame = clock.frame;
        a.until = clock.realTime + a.repeatInterval;
    }

    // A setter or callback threw: that run ends where it stands, as its frame task would have.
    void Fail(std::size_t i, const char* what, bool recordsKept) {
        engine::Debug::LogError(std::string("Frame task \"\" failed: ") + what);
        if (!recordsKept) return;
        InterpolationBase* it = steps_[i].object;
        if (!it) return;
        it->mHasDriver = false;
        it->Detach();
    }

    // Drops the records of ended runs, keeping the start order.
    void Compact() {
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

    Record& At(std::size_t slot) { return slot < steps_.size() ? steps_[slot] : arrivals_[slot - steps_.size()]; }
    static Record& RecordOf(const Interpolation<T>& it) {
        return static_cast<RunningInterpolations&>(*it.mLane).At(it.mSlot);
    }
    // The run leaves its record: its values go back to the interpolation.
    static void GiveBackValues(Record& r) {
        r.object->mStartValue = std::move(r.from);
        r.object->mEndValue = std::move(r.to);
    }

    static constexpr std::size_t kNone = ~std::size_t{0};
    std::vector<Record> steps_;
    std::vector<Record> arrivals_;  // added while the lane steps; they join it when the step is over
    std::vector<Aside> asides_;  // side by side with steps_
    std::vector<std::shared_ptr<InterpolationBase>> keep_;  // the runs' holds on their objects
    std::vector<std::shared_ptr<InterpolationBase>> released_;  // scratch of Compact
    std::size_t dropped_ = 0;
    bool stepping_ = false;
    std::size_t calling_ = kNone;  // the record whose setter is running
    std::vector<Record> retired_;  // the records of a Clear while a setter ran, till it returns
    std::shared_ptr<InterpolationBase> retiredObject_;  // and that setter's interpolation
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
