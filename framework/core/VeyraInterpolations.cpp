// The facade's interpolation entry points and the frame task that drives one interpolation.
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/core/CompositeFormat.h"
#include "framework/core/Debugger.h"
#include "framework/core/EditorWaitForSeconds.h"
#include "framework/core/TypeNames.h"
#include "framework/core/Veyra.h"

namespace VeyraEngine {

using Interpolations::InterpolationBase;

namespace {
constexpr std::string_view kNotInterpolable = "{0} type cannot be interpolated by VeyraEngine !";
constexpr const char* kNotShared = "An interpolation can only be started while a shared_ptr holds it (see Veyra::To).";
}  // namespace

std::string Veyra::NotInterpolableMessage(std::type_index type) {
    const std::string name = Utils::FullTypeName(type);
    return Utils::CompositeFormat(kNotInterpolable, std::span<const std::string>(&name, 1));
}

const Interpolations::InterpolationManager* Veyra::interpolationManager() {
    const Veyra* veyra = PlayModeInstance();
    return veyra ? veyra->mInterpolationManager.get() : nullptr;
}

void Veyra::RequireInterpolable(std::type_index type, bool supported) {
    if (!supported) {
        throw std::invalid_argument(NotInterpolableMessage(type));
    }
}

bool Veyra::StartInterpolation(InterpolationBase& interpolation) {
    RequireInterpolable(interpolation.valueType(), interpolation.supportedType());
    std::shared_ptr<InterpolationBase> shared = interpolation.weak_from_this().lock();
    if (!shared) {
        Utils::Debugger::LogError(kNotShared);
        return false;
    }
    if (Veyra* veyra = PlayModeInstance()) {
        auto& runner = veyra->mInterpolationRunner;
        if (!runner) runner = std::make_shared<Interpolations::InterpolationRunner>();
        if (!runner->HasTask() && veyra->StartCoroutine(RunInterpolations(runner)) == 0) return false;
        runner->Add(std::move(shared));
        return true;
    }
    return DOEditorFrameTask(_EditorStartInterpolation(std::move(shared))) != 0;
}

void Veyra::RecycleInterpolation(InterpolationBase& interpolation) {
    if (interpolation.IsCached()) return;
    Veyra* veyra = PlayModeInstance();
    if (veyra && veyra->mInterpolationManager) veyra->mInterpolationManager->Push(interpolation);
}

engine::FrameTask Veyra::RunInterpolations(std::shared_ptr<Interpolations::InterpolationRunner> runner) {
    // Ending (Clear, or the facade going away) ends every run the task steps.
    struct TaskGuard {
        std::shared_ptr<Interpolations::InterpolationRunner> runner;
        std::uint64_t epoch;
        ~TaskGuard() { runner->TaskEnded(epoch); }
    } const guard{runner, runner->TaskStarted()};
    for (;;) {
        co_await engine::NextFrame{};
        runner->Step();
    }
}

// One started interpolation on the editor clock, from its start delay to its end, with the rules
// of the play-mode runner (see RunningInterpolations). The object can be ended and handed out
// again by anything this task calls (callbacks, the setter) or between two updates, so after
// each of those the task checks that its run is still the current one; a stale task ends without
// touching the object again.
engine::FrameTask Veyra::_EditorStartInterpolation(std::shared_ptr<InterpolationBase> interpolation) {
    interpolation->SetCached();  // outside play mode nothing goes to a pool
    InterpolationBase& it = *interpolation;
    const std::uint64_t run = it.mRun;
    // Ending or being stopped (Clear) frees the interpolation for another Start, unless a newer
    // run already took over.
    struct DriverGuard {
        InterpolationBase& it;
        std::uint64_t run;
        ~DriverGuard() {
            if (it.mRun == run) it.mHasDriver = false;
        }
    } const guard{it, run};
    const auto stale = [&] { return it.mRun != run; };
    EditorWaitForSeconds editorWait;

    float timer = 0;
    std::int32_t loopCount = 0;
    editorWait.Restart(it.mStartDelay);
    co_await engine::WaitFor{editorWait};
    if (stale()) co_return;
    it.Fire(it.mStartCallback);
    if (stale()) co_return;

    for (;;) {
        if (it.mRepeatCount != -1 && it.mRepeatCount < loopCount) break;
        timer = 0;
        while (timer < it.mDuration) {
            if (it.mHasSceneObject && !it.mSceneObject) {
                it.Terminate();
                co_return;
            }
            if (it.CanBeInterpolated()) {
                timer += EditorDeltaTime() * it.mTimeScale;
                it.Interpolate(timer / it.mDuration);
                if (stale()) co_return;
                it.Fire(it.mUpdateCallback);
                if (stale()) co_return;
            }
            co_await engine::NextFrame{};
            if (stale()) co_return;
        }
        if (it.mRepeatCount != -1) ++loopCount;
        if (it.mLoopType == Interpolations::LoopTypes::Reverse) it.Reverse();
        it.Fire(it.mCompleteCallback);
        if (stale()) co_return;
        editorWait.Restart(it.mRepeatInterval);
        co_await engine::WaitFor{editorWait};
        if (stale()) co_return;
    }
    it.Terminate();
}

}  // namespace VeyraEngine
