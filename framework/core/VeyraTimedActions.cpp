// The facade's timed actions: each is one frame task on the facade's component.
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/core/Veyra.h"

namespace VeyraEngine {

namespace {

float Now(bool realTime) { return realTime ? engine::Time::realtimeSinceStartup() : engine::Time::time(); }

// The callables are taken by value so that they live in the coroutine frame after the caller has
// returned.
engine::FrameTask ForRoutine(float duration, Veyra::Action action, Veyra::Action callback, bool realTime) {
    const float start = Now(realTime);
    // Time is tested before each action, so a duration of 0 runs no action and goes straight to
    // the callback. Started at 5 with duration 2, the action runs on frames whose time is below 7.
    while (Now(realTime) < start + duration) {
        if (action) action();
        co_await engine::NextFrame{};
    }
    if (callback) callback();
}

engine::FrameTask AfterRoutine(float delay, Veyra::Action action, bool realTime) {
    if (realTime) {
        co_await engine::WaitForSecondsRealtime{delay};
    } else {
        co_await engine::WaitForSeconds{delay};
    }
    if (action) action();
}

engine::FrameTask WhileRoutine(Veyra::Condition predicate, Veyra::Action action, Veyra::Action callback) {
    // An empty predicate counts as false: the loop is skipped and the callback still runs.
    while (predicate && predicate()) {
        if (action) action();
        co_await engine::WaitForFixedUpdate{};
    }
    if (callback) callback();
}

engine::FrameTask WhenRoutine(Veyra::Condition predicate, Veyra::Action action) {
    // Here an empty predicate ends the task without running the action, unlike in WhileRoutine.
    if (!predicate) co_return;
    co_await engine::WaitUntil{std::move(predicate)};
    if (action) action();
}

// With no current world or no facade the task is dropped without being started, and the caller is
// not told. Callers that need to know should use DOFrameTask, which returns 0 outside play mode.
void Run(engine::FrameTask task) {
    if (Veyra* veyra = engine::World::HasCurrent() ? Veyra::Instance() : nullptr) {
        veyra->StartCoroutine(std::move(task));
    }
}

}  // namespace

void Veyra::For(float duration, Action action, Action callback) {
    Run(ForRoutine(duration, std::move(action), std::move(callback), false));
}

void Veyra::ForRealTime(float duration, Action action, Action callback) {
    Run(ForRoutine(duration, std::move(action), std::move(callback), true));
}

void Veyra::After(float delay, Action action) { Run(AfterRoutine(delay, std::move(action), false)); }

void Veyra::AfterRealTime(float delay, Action action) { Run(AfterRoutine(delay, std::move(action), true)); }

void Veyra::While(Condition predicate, Action action, Action callback) {
    Run(WhileRoutine(std::move(predicate), std::move(action), std::move(callback)));
}

void Veyra::When(Condition predicate, Action action) { Run(WhenRoutine(std::move(predicate), std::move(action))); }

engine::FrameTask Veyra::WaitFor(float delay) {
    if (!engine::World::HasCurrent()) co_return;
    // Read inside the coroutine body, so the delay counts from the first step and not from the
    // call that created the task.
    const float start = engine::Time::realtimeSinceStartup();
    while (engine::Time::realtimeSinceStartup() - start < delay) co_await engine::NextFrame{};
}

engine::TaskId Veyra::DOFrameTask(engine::FrameTask routine) {
    Veyra* veyra = PlayModeInstance();
    return veyra ? veyra->StartCoroutine(std::move(routine)) : 0;
}

}  // namespace VeyraEngine
