#pragma once
// Runs the frame tasks of all components, and the delayed calls by name. Internal to the world.
//
// Tasks live in slots that are reused; each component links its own tasks and calls (in start
// order), so starting, stopping and a component's StopAll cost what that component has. A
// suspended task is filed by what it waits for: the next frame or a condition (looked at every
// frame), game or real seconds (heaps by due time), the next fixed step. A poll takes out only
// what may be due and resumes it in start order, as if every task were looked at in turn; queue
// entries of tasks that were stopped or resumed meanwhile carry an old generation and are dropped.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/tasks/FrameTask.h"

namespace engine {

class MonoBehaviour;
struct Clock;
struct MethodInfo;

class TaskScheduler {
public:
    TaskScheduler() = default;
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Runs the task to its first wait and returns its id. `name` must outlive the task (routine
    // names come from the type registry); empty for a task started by value.
    TaskId Start(MonoBehaviour& owner, FrameTask task, std::string_view name);
    void Stop(MonoBehaviour& owner, std::string_view name);
    void Stop(MonoBehaviour& owner, TaskId id);
    void StopAll(MonoBehaviour& owner);
    bool HasTasks(const MonoBehaviour& owner) const;
    std::size_t count() const { return live_; }

    enum class Phase { Frame, FixedStep };
    // Resumes every task whose wait is over, in start order. Tasks started meanwhile wait for
    // the next poll.
    void Poll(Phase phase, const Clock& clock);

    void Invoke(MonoBehaviour& owner, const MethodInfo& method, double dueTime);
    void CancelInvoke(MonoBehaviour& owner, std::string_view method = {});
    bool IsInvoking(const MonoBehaviour& owner, std::string_view method = {}) const;
    // Calls the delayed methods that are due, in the order they were asked for.
    void RunDueInvokes(double gameTime);

    static constexpr std::uint32_t kNone = ~0u;
    // The links a component keeps to its tasks and calls (first and last, in start order).
    struct OwnerLinks {
        std::uint32_t firstTask = kNone, lastTask = kNone;
        std::uint32_t firstCall = kNone, lastCall = kNone;
    };

private:
    struct Task {
        TaskId id = 0;  // start order
        MonoBehaviour* owner = nullptr;
        std::string_view name;
        FrameTask::Handle root{};
        std::uint32_t generation = 0;              // moves on whenever it is filed again, stopped or freed
        std::uint32_t prev = kNone, next = kNone;  // the owner's list
        bool running = false;
        bool stopped = false;
    };
    struct Call {
        std::uint64_t order = 0;
        MonoBehaviour* owner = nullptr;
        const MethodInfo* method = nullptr;
        double due = 0;
        std::uint32_t generation = 0;  // moves on when it is asked for, cancelled or called
        std::uint32_t prev = kNone, next = kNone;
        bool pending = false;
    };
    // One filing of a task or call in a queue; stale once the generation has moved on.
    struct Entry {
        std::uint64_t order;
        std::uint32_t slot;
        std::uint32_t generation;
        double due;  // timers only
    };
    struct Timers {
        std::vector<Entry> heap;  // earliest due first
        std::size_t stale = 0;
    };

    void Resume(std::uint32_t slot);
    void File(std::uint32_t slot);
    void Push(Timers& timers, const Entry& e);
    void DropStale(Timers& timers, bool (TaskScheduler::*valid)(const Entry&) const);
    bool ValidTask(const Entry& e) const;
    bool ValidCall(const Entry& e) const;
    // Marks a task stopped and takes it off its owner's list.
    void MarkStopped(std::uint32_t slot);
    // The same, and queues it for FinishStopped unless it is running (Resume then ends it).
    void StopLater(std::uint32_t slot);
    void FinishStopped();
    void Finish(std::uint32_t slot);
    void Cancel(std::uint32_t callSlot);

    std::vector<Task> tasks_;
    std::vector<std::uint32_t> freeTasks_;
    std::vector<Entry> everyFrame_;  // next frame, conditions and custom waits
    std::vector<Entry> fixedStep_;
    Timers gameTimers_, realTimers_;
    std::vector<Entry> due_;               // scratch of Poll
    std::vector<std::uint32_t> toFinish_;  // stopped tasks whose frames are not yet destroyed
    std::size_t live_ = 0;
    TaskId nextId_ = 1;

    std::vector<Call> calls_;
    std::vector<std::uint32_t> freeCalls_;
    Timers callTimers_;
    std::vector<Entry> dueCalls_;
    std::uint64_t nextCall_ = 1;
};

}  // namespace engine
