#pragma once
// Runs the frame tasks of all components, and the delayed calls by name. Internal to the world.
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/FrameTask.h"

namespace engine {

class MonoBehaviour;
struct Clock;
struct MethodInfo;

class TaskScheduler {
public:
    ~TaskScheduler();

    // Runs the task to its first wait; returns 0 when it ended right away.
    TaskId Start(MonoBehaviour& owner, FrameTask task, std::string name);
    void Stop(MonoBehaviour& owner, std::string_view name);
    void Stop(MonoBehaviour& owner, TaskId id);
    void StopAll(MonoBehaviour& owner);
    bool HasTasks(const MonoBehaviour& owner) const;
    std::size_t count() const;

    enum class Phase { Frame, FixedStep };
    // Resumes every task whose wait is over. Tasks started meanwhile wait for the next poll.
    void Poll(Phase phase, const Clock& clock);

    void Invoke(MonoBehaviour& owner, const MethodInfo& method, double dueTime);
    void CancelInvoke(const MonoBehaviour& owner, std::string_view method = {});
    bool IsInvoking(const MonoBehaviour& owner, std::string_view method = {}) const;
    // Calls the delayed methods that are due, in the order they were asked for.
    void RunDueInvokes(double gameTime);

private:
    struct Task {
        TaskId id;
        MonoBehaviour* owner;  // compared only: the owner may be gone when a stopped task ends
        std::string name;
        FrameTask::Handle root;
        bool running = false;
        bool stopped = false;
    };
    struct Call {
        MonoBehaviour* owner;
        const MethodInfo* method;
        double due;
        bool cancelled = false;
    };
    void Resume(std::size_t index);
    void Finish(Task& task);
    void Compact();

    std::vector<Task> tasks_;
    std::vector<Call> calls_;
    TaskId nextId_ = 1;
    int polling_ = 0;  // depth of polls and resumes: the list is compacted only outside them
    bool callsRunning_ = false;
};

}  // namespace engine
