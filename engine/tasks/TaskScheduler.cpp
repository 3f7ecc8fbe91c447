#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

namespace {
using Handle = FrameTask::Handle;

// The task that actually waits: the innermost of a chain of nested tasks.
Handle Innermost(Handle h) {
    while (h.promise().wait.kind == WaitState::Kind::Nested && h.promise().wait.nested)
        h = Handle::from_address(h.promise().wait.nested.address());
    return h;
}

bool Ready(const WaitState& w, TaskScheduler::Phase phase, const Clock& c) {
    using K = WaitState::Kind;
    if (w.kind == K::FixedStep) return phase == TaskScheduler::Phase::FixedStep && c.frameCount > w.frame;
    if (phase != TaskScheduler::Phase::Frame || c.frameCount <= w.frame) return false;
    switch (w.kind) {
        case K::NextFrame: return true;
        case K::GameSeconds: return c.time >= w.until;
        case K::RealSeconds: return c.realtimeSinceStartup >= w.until;
        case K::Until: return (*w.condition)();
        case K::While: return !(*w.condition)();
        case K::Custom: return !w.custom->KeepWaiting();
        default: return false;
    }
}
}  // namespace

TaskScheduler::~TaskScheduler() {
    for (auto& t : tasks_)
        if (t.root) t.root.destroy();
}

TaskId TaskScheduler::Start(MonoBehaviour& owner, FrameTask task, std::string name) {
    if (!task.valid()) return 0;
    tasks_.push_back({nextId_++, &owner, std::move(name), task.release()});
    const TaskId id = tasks_.back().id;
    Resume(tasks_.size() - 1);
    return id;
}

void TaskScheduler::Resume(std::size_t index) {
    // The list may grow while the task runs (it can start tasks) but never shrinks meanwhile,
    // so the index stays good while references into the list do not.
    Handle root = tasks_[index].root;
    tasks_[index].running = true;
    ++polling_;
    Innermost(root).resume();
    --polling_;
    Task& task = tasks_[index];
    task.running = false;
    if (root.promise().done || task.stopped) Finish(task);
    if (polling_ == 0) Compact();
}

void TaskScheduler::Finish(Task& task) {
    if (!task.root) return;
    if (task.root.promise().error) {
        try {
            std::rethrow_exception(task.root.promise().error);
        } catch (const std::exception& e) {
            Debug::LogError("Frame task \"" + task.name + "\" failed: " + e.what());
        } catch (...) {
            Debug::LogError("Frame task \"" + task.name + "\" failed");
        }
    }
    task.root.destroy();
    task.root = {};
    task.stopped = true;
}

void TaskScheduler::Stop(MonoBehaviour& owner, std::string_view name) {
    for (auto& t : tasks_)
        if (t.owner == &owner && !t.stopped && t.name == name) {
            t.stopped = true;
            if (!t.running) Finish(t);
        }
}

void TaskScheduler::Stop(MonoBehaviour& owner, TaskId id) {
    for (auto& t : tasks_)
        if (t.owner == &owner && t.id == id && !t.stopped) {
            t.stopped = true;
            if (!t.running) Finish(t);
        }
}

void TaskScheduler::StopAll(MonoBehaviour& owner) {
    for (auto& t : tasks_)
        if (t.owner == &owner && !t.stopped) {
            t.stopped = true;
            // A running task is ended by Resume when it next suspends.
            if (!t.running) Finish(t);
        }
    if (polling_ == 0) Compact();
}

bool TaskScheduler::HasTasks(const MonoBehaviour& owner) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [&](const Task& t) { return t.owner == &owner && !t.stopped; });
}

std::size_t TaskScheduler::count() const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return !t.stopped; }));
}

void TaskScheduler::Poll(Phase phase, const Clock& clock) {
    ++polling_;
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Task& t = tasks_[i];
        if (t.stopped || t.running || !t.root) continue;
        if (Ready(Innermost(t.root).promise().wait, phase, clock)) Resume(i);
    }
    --polling_;
    if (polling_ == 0) Compact();
}

void TaskScheduler::Compact() {
    std::erase_if(tasks_, [](const Task& t) { return t.stopped && !t.running && !t.root; });
    if (!callsRunning_) std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

void TaskScheduler::Invoke(MonoBehaviour& owner, const MethodInfo& method, double dueTime) {
    calls_.push_back({&owner, &method, dueTime});
}

void TaskScheduler::CancelInvoke(const MonoBehaviour& owner, std::string_view method) {
    for (auto& c : calls_)
        if (c.owner == &owner && (method.empty() || c.method->name == method)) c.cancelled = true;
    if (!callsRunning_) std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

bool TaskScheduler::IsInvoking(const MonoBehaviour& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner == &owner && (method.empty() || c.method->name == method);
    });
}

void TaskScheduler::RunDueInvokes(double gameTime) {
    callsRunning_ = true;
    // Index loop: a call may ask for more calls, which land at the end and wait for their time.
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].cancelled || calls_[i].due > gameTime) continue;
        calls_[i].cancelled = true;
        const Call call = calls_[i];
        call.method->call(call.owner);
    }
    callsRunning_ = false;
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace engine
