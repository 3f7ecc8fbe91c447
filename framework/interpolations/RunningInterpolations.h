#pragma once
// The running interpolations of value type T as one dense array of plain step records, stepped
// once per frame in start order (as a particle system steps its particles). A record copies the
// settings it needs, so a plain pass (no scene object, no update callback) reads only its record
// and calls the setter; callbacks, the hide check and the ends of passes take the full path.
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
#include "engine/tasks/FrameTask.h"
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
        it.mSlot = static_cast<std::uint32_t>(records_.size());
        Record& r = records_.emplace_back();
        keep_.push_back(std::move(interpolation));
        r.object = &it;
        r.phase = Phase::Delay;
        r.waitFrame = clock.frame;
        r.until = clock.realTime + it.mStartDelay;
        Copy(r, it);
    }

    void Refresh(std::uint32_t slot) override { Copy(records_[slot], *records_[slot].object); }

    void Drop(std::uint32_t slot) override {
        records_[slot].object = nullptr;
        ++dropped_;
    }

    bool Step(const StepClock& clock, const std::uint64_t& epoch) override {
        const std::uint64_t mine = epoch;
        // Records added from here on (by setters and callbacks) wait for the next frame.
        const std::size_t count = records_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The setters live in their objects, apart from the records: fetch them early.
            if (i + kPrefetchAhead < count) Prefetch(records_[i + kPrefetchAhead].setter);
            Record& r = records_[i];
            if (!r.object || r.waitFrame >= clock.frame) continue;
            if (r.phase != Phase::Pass && clock.realTime < r.until) continue;
            try {
                if (r.phase == Phase::Pass && r.plain && r.timer < r.duration) {
                    PlainStep(r, clock);
                } else {
                    Resume(i, clock, epoch);
                }
            } catch (const std::exception& e) {
                Fail(i, e.what(), epoch == mine);
            } catch (...) {
                Fail(i, "unknown error", epoch == mine);
            }
            if (epoch != mine) return false;
        }
        if (dropped_ > 0 && dropped_ * 2 >= records_.size()) Compact();
        return true;
    }

    void Clear() override {
        for (Record& r : records_) {
            if (!r.object) continue;
            r.object->mLane = nullptr;
            r.object->mHasDriver = false;
        }
        records_.clear();
        dropped_ = 0;
        // Last: releasing may run destructors of captured state that start interpolations.
        std::vector<std::shared_ptr<InterpolationBase>> released;
        released.swap(keep_);
    }

private:
    enum class Phase : std::uint8_t { Delay, Pass, Interval };
    struct Record {
        Interpolation<T>* object = nullptr;  // null once the run is over
        const typename Interpolation<T>::Setter* setter = nullptr;
        const engine::AnimationCurve* curve = nullptr;
        T from{}, to{};
        double until = 0;  // Delay, Interval: real time to reach
        std::uint64_t waitFrame = 0;  // the frame of the last wait: the next step comes later
        float duration = 0, timer = 0, timeScale = 1;
        std::int32_t repeatCount = 0, loopCount = 0;
        EaseTypes ease = EaseTypes::Linear;
        RotationModes rotation = RotationModes::Around360;
        LoopTypes loop = LoopTypes::Restart;
        Phase phase = Phase::Delay;
        bool disableOnPause = true;
        bool plain = false;  // no scene object and no update callback
    };

    static constexpr std::size_t kPrefetchAhead = 16;
    static void Prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
        if (p) __builtin_prefetch(p);
#else
        (void)p;
#endif
    }

    // Marks the object busy for its pool while the runner calls its setter.
    struct CallingScope {
        explicit CallingScope(const InterpolationBase& it)
            : outer(std::exchange(InterpolationBase::sRunnerCalling, &it)) {}
        ~CallingScope() { InterpolationBase::sRunnerCalling = outer; }
        CallingScope(const CallingScope&) = delete;
        CallingScope& operator=(const CallingScope&) = delete;
        const InterpolationBase* outer;
    };

    static void Copy(Record& r, const Interpolation<T>& it) {
        r.setter = it.mSetter ? &it.mSetter : nullptr;
        r.curve = it.mEaseType == EaseTypes::Custom ? it.mCustomEase.get() : nullptr;
        r.from = it.mStartValue;
        r.to = it.mEndValue;
        r.duration = it.mDuration;
        r.timeScale = it.mTimeScale;
        r.repeatCount = it.mRepeatCount;
        r.ease = it.mEaseType;
        r.rotation = it.mRotationMode;
        r.loop = it.mLoopType;
        r.disableOnPause = it.mDisableOnPause;
        r.plain = !it.mHasSceneObject && !it.mUpdateCallback;
    }

    static float Delta(const Record& r, const StepClock& clock) {
        return r.disableOnPause || clock.deltaTime != 0 ? clock.deltaTime : clock.unscaledDeltaTime;
    }

    // One frame of a pass; `r` may be gone once the setter returns.
    static void Set(const Record& r, float time) {
        if constexpr (!std::is_same_v<T, engine::RectOffset>) {
            if (!r.setter) return;
            const T value = Easing::Ease<T>(r.ease, r.from, r.to, time, r.curve, r.rotation);
            const auto* setter = r.setter;
            const CallingScope calling(*r.object);
            (*setter)(value);
        }
    }

    static void PlainStep(Record& r, const StepClock& clock) {
        r.timer += Delta(r, clock) * r.timeScale;
        r.waitFrame = clock.frame;
        Set(r, r.timer / r.duration);
    }

    // The full path from the record's wait to its next one.
    void Resume(std::size_t i, const StepClock& clock, const std::uint64_t& epoch) {
        const std::uint64_t mine = epoch;
        Interpolation<T>& it = *records_[i].object;
        const auto stale = [&] { return epoch != mine || records_[i].object != &it; };
        const Phase phase = records_[i].phase;
        if (phase == Phase::Delay) {
            it.Fire(it.mStartCallback);
            if (stale()) return;
        }
        if (phase != Phase::Pass) {
            Record& r = records_[i];
            if (r.repeatCount != -1 && r.repeatCount < r.loopCount) {
                it.Terminate();
                return;
            }
            r.timer = 0;
        }
        if (records_[i].timer < records_[i].duration) {
            if (it.mHasSceneObject && !it.mSceneObject) {
                it.Terminate();
                return;
            }
            if (it.CanBeInterpolated()) {
                Record& r = records_[i];
                r.timer += Delta(r, clock) * r.timeScale;
                Set(r, r.timer / r.duration);
                if (stale()) return;
                it.Fire(it.mUpdateCallback);
                if (stale()) return;
            }
            records_[i].phase = Phase::Pass;
            records_[i].waitFrame = clock.frame;
            return;
        }
        if (records_[i].repeatCount != -1) ++records_[i].loopCount;
        if (records_[i].loop == LoopTypes::Reverse) it.Reverse();
        it.Fire(it.mCompleteCallback);
        if (stale()) return;
        Record& r = records_[i];
        r.phase = Phase::Interval;
        r.waitFrame = clock.frame;
        r.until = engine::detail::RealTimeNow() + it.mRepeatInterval;
    }

    // A setter or callback threw: that run ends where it stands, as its frame task would have.
    void Fail(std::size_t i, const char* what, bool recordsKept) {
        engine::Debug::LogError(std::string("Frame task \"\" failed: ") + what);
        if (!recordsKept) return;
        InterpolationBase* it = records_[i].object;
        if (!it) return;
        it->mHasDriver = false;
        it->Detach();
    }

    // Drops the records of ended runs, keeping the start order.
    void Compact() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < records_.size(); ++i) {
            if (!records_[i].object) {
                released_.push_back(std::move(keep_[i]));
                continue;
            }
            if (kept != i) {
                records_[kept] = records_[i];
                keep_[kept] = std::move(keep_[i]);
                records_[kept].object->mSlot = static_cast<std::uint32_t>(kept);
            }
            ++kept;
        }
        records_.resize(kept);
        keep_.resize(kept);
        dropped_ = 0;
        released_.clear();  // last: destructors of captured state may start interpolations
    }

    std::vector<Record> records_;
    std::vector<std::shared_ptr<InterpolationBase>> keep_;  // the runs' holds on their objects
    std::vector<std::shared_ptr<InterpolationBase>> released_;  // scratch of Compact
    std::size_t dropped_ = 0;
};

template <class T>
std::unique_ptr<InterpolationLane> Interpolation<T>::NewLane() const {
    return std::make_unique<RunningInterpolations<T>>();
}

}  // namespace VeyraEngine::Interpolations
