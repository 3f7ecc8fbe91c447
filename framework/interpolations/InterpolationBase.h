#pragma once
// Everything of an interpolation that does not depend on its value type: the settings, the state
// flags, the five callbacks, the hide check and the start and terminate rules. Interpolation<T>
// adds the two values and the setter. Objects live in shared_ptrs: the pool, the caller and the
// runner each hold one, so clearing a pool never frees an animation still in use.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "framework/interpolations/EaseTypes.h"
#include "framework/interpolations/Interpolable.h"
#include "framework/interpolations/InterpolationLane.h"
#include "framework/interpolations/LoopTypes.h"
#include "framework/interpolations/RotationModes.h"

namespace engine {
class GameObject;
}

namespace VeyraEngine::Interpolations {

template <class T>
class InterpolationPool;
template <class T>
class RunningInterpolations;

class InterpolationBase : public Interpolable, public std::enable_shared_from_this<InterpolationBase> {
public:
    // --- Commands --------------------------------------------------------------------------------
    // Hands the interpolation to the runner. Ignored while the runner already drives this run;
    // refused with a log line for Custom without a curve.
    Interpolable& Start() override;
    Interpolable& OnComplete(Callback action) override;
    // From now on the interpolation ends when `go` is destroyed and stands still while it is hidden.
    Interpolable& SetSceneObject(engine::Ref<engine::GameObject> go);
    // Swaps the start and end values.
    virtual Interpolable& Reverse() = 0;
    // Ends a started interpolation: TerminateCallback, then back to the pool unless cached.
    Interpolable& Terminate();
    // Never given back to a pool; can be started again after it ends.
    Interpolable& SetCached();

    // --- Settings (Reset restores the defaults) ----------------------------------------------------
    InterpolationBase& SetEaseType(EaseTypes type);
    InterpolationBase& SetCustomEase(std::shared_ptr<const engine::AnimationCurve> curve);
    InterpolationBase& SetRotationMode(RotationModes mode);
    InterpolationBase& SetLoopType(LoopTypes type);
    // Extra passes after the first; -1 repeats until stopped.
    InterpolationBase& SetRepeatCount(std::int32_t count);
    // Real-time seconds before the first pass.
    InterpolationBase& SetStartDelay(float seconds);
    // Real-time seconds after every pass.
    InterpolationBase& SetRepeatInterval(float seconds);
    // false: while the game's time scale is 0, steps use the real frame time.
    InterpolationBase& SetDisableOnPause(bool disable);
    // false: the scene object being hidden does not hold the interpolation back.
    InterpolationBase& SetDisableOnHide(bool disable);

    // --- Steps (called by the runner) ------------------------------------------------------------
    // False only while the attached scene object exists and it or an ancestor is inactive (and
    // the interpolation is set to stand still when hidden). The result is kept as IsPlaying.
    bool CanBeInterpolated();
    // Sets the eased value for `time` = progress of the pass; nothing unless IsPlaying.
    virtual void Interpolate(float time) = 0;

    // --- Properties ------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> SceneObject() const { return mSceneObject; }
    bool IsCached() const { return mIsCached; }
    bool IsPlaying() const { return mIsPlaying; }
    bool IsTerminated() const { return mIsTerminated; }
    bool IsStarted() const { return mIsStarted; }
    bool IsDisableOnHide() const { return mDisableOnHide; }
    bool IsDisableOnPause() const { return mDisableOnPause; }
    EaseTypes EaseType() const { return mEaseType; }
    RotationModes RotationMode() const { return mRotationMode; }
    const std::shared_ptr<const engine::AnimationCurve>& CustomEase() const { return mCustomEase; }
    float Duration() const { return mDuration; }
    std::int32_t RepeatCount() const { return mRepeatCount; }
    float StartDelay() const { return mStartDelay; }
    float RepeatInterval() const { return mRepeatInterval; }
    LoopTypes LoopType() const { return mLoopType; }
    bool HasSceneObject() const { return mHasSceneObject; }
    float TimeScale() const { return mTimeScale; }
    void TimeScale(float scale) {
        mTimeScale = scale;
        Changed();
    }

    const Callback& StartCallback() const { return Read(mStartCallback); }
    void StartCallback(Callback callback) { Write(mStartCallback, std::move(callback)); }
    const Callback& UpdateCallback() const { return Read(mUpdateCallback); }
    void UpdateCallback(Callback callback) {
        Write(mUpdateCallback, std::move(callback));
        Changed();
    }
    void PauseCallback(Callback callback) { Write(mPauseCallback, std::move(callback)); }
    const Callback& CompleteCallback() const { return Read(mCompleteCallback); }
    void CompleteCallback(Callback callback) {
        Write(mCompleteCallback, std::move(callback));
        Changed();
    }
    const Callback& TerminateCallback() const { return Read(mTerminateCallback); }
    void TerminateCallback(Callback callback) { Write(mTerminateCallback, std::move(callback)); }

    // The value type T of the Interpolation<T> this is.
    std::type_index valueType() const { return mValueType; }
    // Whether the runner accepts that type (see Interpolation<T>::SupportedTypes).
    bool supportedType() const { return mSupportedType; }
    // A new, empty lane for running interpolations of that type (the runner keeps one per type).
    virtual std::unique_ptr<InterpolationLane> NewLane() const = 0;

protected:
    InterpolationBase(std::type_index valueType, bool supportedType)
        : mValueType(valueType), mSupportedType(supportedType) {}
    InterpolationBase(const InterpolationBase&) = delete;
    InterpolationBase& operator=(const InterpolationBase&) = delete;

    // Everything but the values and the setter back to the defaults; mIsCached stays.
    void ResetSettings(float duration);

    // A callback is held through a shared_ptr so that firing keeps it alive even when the callback
    // itself ends this run and the pool resets the object for another caller.
    using SharedCallback = std::shared_ptr<const Callback>;
    static const Callback& Read(const SharedCallback& slot);
    static void Write(SharedCallback& slot, Callback callback);
    void Fire(const SharedCallback& slot);
    // A setting the runner copies changed: the running record follows it.
    void Changed() {
        if (mLane) mLane->Refresh(mSlot);
    }

    // Marks the object busy while its setter or a callback runs (see InterpolationPool::Pop).
    struct BusyScope {
        explicit BusyScope(InterpolationBase& i) : it(i) { ++it.mBusy; }
        ~BusyScope() { --it.mBusy; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
        InterpolationBase& it;
    };

    engine::Ref<engine::GameObject> mSceneObject;
    bool mIsTerminated = false;
    bool mIsPlaying = false;
    bool mHasSceneObject = false;
    bool mIsStarted = false;
    bool mIsCached = false;
    bool mIsPaused = false;  // kept for a pause feature; Start and Terminate clear it
    std::int32_t mRepeatCount = 0;
    float mDuration = 0;
    float mStartDelay = 0;
    float mRepeatInterval = 0;
    EaseTypes mEaseType = EaseTypes::Linear;
    LoopTypes mLoopType = LoopTypes::Restart;
    RotationModes mRotationMode = RotationModes::Around360;
    bool mDisableOnPause = true;
    bool mDisableOnHide = true;
    std::shared_ptr<const engine::AnimationCurve> mCustomEase;
    float mTimeScale = 1;
    SharedCallback mStartCallback, mUpdateCallback, mPauseCallback, mCompleteCallback, mTerminateCallback;

private:
    // The two that keep the bookkeeping below: the pool of T and the runner's lane of T.
    template <class T>
    friend class InterpolationPool;
    template <class T>
    friend class RunningInterpolations;

    // The current run leaves the runner's lane (it ended, or a new run begins).
    void Detach() {
        if (InterpolationLane* lane = std::exchange(mLane, nullptr)) lane->Drop(mSlot);
    }
    // Its setter, a callback, or (while the runner calls it) its setter from the runner is running.
    bool IsBusy() const { return mBusy > 0 || sRunnerCalling == this; }

    bool mIsPooled = false;  // on its pool's stack: a second push is ignored
    // Its setter or a callback is running. The pool hands it to no one meanwhile, so a callback
    // that ends its own run and asks for another interpolation gets a different object.
    int mBusy = 0;
    // The runner's lane holding the current run's record, and the record's place in it; null
    // while no runner drives the interpolation. Start, Terminate, Reset and the lane's Clear move
    // it, so an ended run's record is never reached from the object again.
    InterpolationLane* mLane = nullptr;
    std::uint32_t mSlot = 0;
    // The interpolation whose setter the runner is calling: busy like mBusy, without a counter
    // written per step. Saved and restored around each call, so nested calls keep it right.
    static inline const InterpolationBase* sRunnerCalling = nullptr;
    std::type_index mValueType;
    bool mSupportedType;
};

}  // namespace VeyraEngine::Interpolations
