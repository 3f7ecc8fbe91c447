// The facade's interpolation entry points and the frame task that steps a runner.
#include <stdexcept>

#include "framework/core/CompositeFormat.h"
#include "framework/core/Debugger.h"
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
    using Interpolations::InterpolationRunner;
    // The runner takes the run; a runner without its stepping task gets one first.
    const auto runOn = [&shared](const std::shared_ptr<InterpolationRunner>& runner, const auto& startTask) {
        if (!runner->HasTask() && startTask(RunInterpolations(InterpolationRunner::TaskHold(runner))) == 0)
            return false;
        runner->Add(std::move(shared));
        return true;
    };
    if (Veyra* veyra = PlayModeInstance()) {
        auto& runner = veyra->mInterpolationRunner;
        if (!runner) runner = std::make_shared<InterpolationRunner>(&InterpolationRunner::PlayModeClock);
        return runOn(runner, [veyra](engine::FrameTask task) { return veyra->StartCoroutine(std::move(task)); });
    }
    // Outside play mode the editor support steps the runner on editor updates.
    static const auto editorRunner = std::make_shared<InterpolationRunner>(&EditorStepClock);
    if (!runOn(editorRunner, [](engine::FrameTask task) { return DOEditorFrameTask(std::move(task)); })) return false;
    interpolation.SetCached();  // there are no pools to give it back to
    return true;
}

void Veyra::RecycleInterpolation(InterpolationBase& interpolation) {
    if (interpolation.IsCached()) return;
    Veyra* veyra = PlayModeInstance();
    if (veyra && veyra->mInterpolationManager) veyra->mInterpolationManager->Push(interpolation);
}

engine::FrameTask Veyra::RunInterpolations(Interpolations::InterpolationRunner::TaskHold hold) {
    // The hold is a parameter, so it lives as long as the task's frame: ending the task (Clear, the
    // facade going away, the editor dropping it) ends every run it steps.
    for (;;) {
        co_await engine::NextFrame{};
        hold.runner().Step();
    }
}

}  // namespace VeyraEngine
