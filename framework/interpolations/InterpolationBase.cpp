/*
 * Moves an interpolation between idle, running and ended, and keeps the runner's record in step
 * with its settings. Start marks the object as started and hands it to Veyra; while a lane holds
 * the run, most setters store their value and then refresh the lane's record. Terminate leaves the
 * lane, fires its callback and offers an uncached object for recycling. Callback slots are null
 * when empty and are replaced whole, so one that is running can be swapped safely from inside
 * itself.
 */
#include "framework/interpolations/InterpolationBase.h"

#include "engine/core/GameObject.h"
#include "framework/core/Debugger.h"
#include "framework/core/TransformExtensions.h"
#include "framework/core/Veyra.h"

namespace VeyraEngine::Interpolations {

namespace {
constexpr const char* kCustomWithoutCurve = "Animation Curve cannot be null for EaseType.Custom.";
}

const Interpolable::Callback& InterpolationBase::Read(const SharedCallback& slot) {
    static const Callback none;
    return slot ? *slot : none;
}

// An empty function is stored as a null slot, so Fire and OnComplete need only test the pointer. A
// new object is made each time and the old one is never altered, since Fire may still be running
// it.
void InterpolationBase::Write(SharedCallback& slot, Callback callback) {
    slot = callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr;
}

void InterpolationBase::Fire(const SharedCallback& slot) {
    if (!slot) return;
    const SharedCallback keep = slot;  // the callback may replace itself
    // It may also let go of the last holds on this object (a Clear frees the pool's and the runner's).
    const auto self = weak_from_this().lock();
    // Declared after `self`, so it is destroyed first and lowers the busy count while the object
    // is still alive.
    const BusyScope busy(*this);
    (*keep)(*this);
}

void InterpolationBase::ResetSettings(float duration) {
    mSceneObject.reset();
    mIsTerminated = false;
    mIsPlaying = false;
    mHasSceneObject = false;
    mIsStarted = false;
    mIsPaused = false;
    mRepeatCount = 0;
    mDuration = duration;
    mStartDelay = 0;
    mRepeatInterval = 0;
    mEaseType = EaseTypes::Linear;
    mLoopType = LoopTypes::Restart;
    mRotationMode = RotationModes::Around360;
    mDisableOnPause = true;
    mDisableOnHide = true;
    mCustomEase.reset();
    mTimeScale = 1;
    mStartCallback.reset();
    mUpdateCallback.reset();
    mPauseCallback.reset();
    mCompleteCallback.reset();
    mTerminateCallback.reset();
    // Drops the record of a run still in a lane; TerminateCallback does not fire for it.
    Detach();
}

Interpolable& InterpolationBase::Start() {
    if (mEaseType == EaseTypes::Custom && !mCustomEase) {
        Utils::Debugger::LogError(kCustomWithoutCurve);
        return *this;
    }
    if (mLane) return *this;  // the runner already drives this run
    // Set before the runner is called, so code reached from there sees a started interpolation; a
    // refusal or an exception takes mIsStarted back.
    mIsStarted = true;
    mIsTerminated = false;
    mIsPlaying = false;
    mIsPaused = false;
    bool launched = false;
    try {
        launched = Veyra::StartInterpolation(*this);
    } catch (...) {
        mIsStarted = false;
        throw;
    }
    if (!launched) mIsStarted = false;
    return *this;
}

Interpolable& InterpolationBase::OnComplete(Callback action) {
    if (!action) return *this;
    if (!mCompleteCallback) {
        Write(mCompleteCallback, std::move(action));
    } else {
        // The new function holds the earlier slot, so order is kept: adding A, B, then C gives
        // ((A, B), C), which runs A, B, C. An empty action was turned away above and leaves the
        // chain as it is.
        Write(mCompleteCallback, [earlier = mCompleteCallback, action = std::move(action)](Interpolable& i) {
            (*earlier)(i);
            action(i);
        });
    }
    Changed();
    return *this;
}

Interpolable& InterpolationBase::SetSceneObject(engine::Ref<engine::GameObject> go) {
    mHasSceneObject = true;
    mSceneObject = std::move(go);
    Changed();
    return *this;
}

Interpolable& InterpolationBase::Terminate() {
    // Also stops a second Terminate made from the terminate callback, as mIsStarted is already
    // false by then.
    if (!mIsStarted || mIsTerminated) return *this;
    mIsTerminated = true;
    mIsPlaying = false;
    mIsStarted = false;
    mIsPaused = false;
    // Must come before the callback: Start returns early while mLane is set, so a restart from the
    // callback would otherwise be ignored.
    Detach();
    // The callback may drop the caller's last reference.
    const auto keepAlive = weak_from_this().lock();
    Fire(mTerminateCallback);
    // Started again from its own callback: it goes back to the pool when that run ends.
    if (!mIsCached && !mIsStarted) Veyra::RecycleInterpolation(*this);
    return *this;
}

Interpolable& InterpolationBase::SetCached() {
    mIsCached = true;
    return *this;
}

InterpolationBase& InterpolationBase::SetEaseType(EaseTypes type) {
    mEaseType = type;
    Changed();
    return *this;
}

InterpolationBase& InterpolationBase::SetCustomEase(std::shared_ptr<const engine::AnimationCurve> curve) {
    mCustomEase = std::move(curve);
    Changed();
    return *this;
}

InterpolationBase& InterpolationBase::SetRotationMode(RotationModes mode) {
    mRotationMode = mode;
    Changed();
    return *this;
}

InterpolationBase& InterpolationBase::SetLoopType(LoopTypes type) {
    mLoopType = type;
    Changed();
    return *this;
}

InterpolationBase& InterpolationBase::SetRepeatCount(std::int32_t count) {
    mRepeatCount = count;
    Changed();
    return *this;
}

InterpolationBase& InterpolationBase::SetStartDelay(float seconds) {
    // No refresh here: the delay begins when the lane takes the run, so set it before Start.
    mStartDelay = seconds;
    return *this;
}

InterpolationBase& InterpolationBase::SetRepeatInterval(float seconds) {
    mRepeatInterval = seconds;
    Changed();
    return *this;
}

InterpolationBase& InterpolationBase::SetDisableOnPause(bool disable) {
    mDisableOnPause = disable;
    Changed();
    return *this;
}

InterpolationBase& InterpolationBase::SetDisableOnHide(bool disable) {
    mDisableOnHide = disable;
    Changed();
    return *this;
}

bool InterpolationBase::CanBeInterpolated() {
    bool can = true;
    if (mDisableOnHide) {
        if (const engine::GameObject* go = mSceneObject.get()) {
            can = go->activeSelf() &&
                  Extensions::TransformExtensions::TrueForAllParent(
                      go->transform(), [](const engine::Transform& t) { return t.gameObject().activeSelf(); });
        }
    }
    // Interpolate does nothing while this is false, and Start clears it, so this check has to run
    // before the first step. A destroyed or absent scene object leaves it true.
    mIsPlaying = can;
    return can;
}

}  // namespace VeyraEngine::Interpolations
