/*
 * Runs frame tasks and delayed method calls on behalf of their owners. A started task runs at once
 * to its first suspension and is then filed in a queue by what it waits for; Poll takes out
 * entries that may be due, resumes the ready ones and files the others again. Tasks and calls live
 * in reused slots, and a queue entry names a slot and a generation, so changing the generation
 * cancels an entry without searching for it. Stopping marks and unlinks a task first and destroys
 * its frame afterwards, because destructors may call back in.
 */
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

namespace {
using Handle = FrameTask::Handle;
using Links = TaskScheduler::OwnerLinks;
constexpr std::uint32_t kNone = TaskScheduler::kNone;

// The task that actually waits: the innermost of a chain of nested tasks.
Handle Innermost(Handle h) {
    // The nested handle is stored without its promise type, so it is rebuilt from its address to
    // reach the child's own wait.
    while (h.promise().wait.kind == WaitState::Kind::Nested && h.promise().wait.nested)
        h = Handle::from_address(h.promise().wait.nested.address());
    return h;
}

bool Ready(const WaitState& w, TaskScheduler::Phase phase, const Clock& c) {
    using K = WaitState::Kind;
    if (w.kind == K::FixedStep) return phase == TaskScheduler::Phase::FixedStep && c.frameCount > w.frame;
    // A wait begun in frame 10 is ready in frame 11 at the earliest, even when its deadline has
    // already passed. This also keeps conditions and custom waits from being polled in the frame
    // they were set up.
    if (phase != TaskScheduler::Phase::Frame || c.frameCount <= w.frame) return false;
    switch (w.kind) {
        case K::NextFrame:
            return true;
        case K::GameSeconds:
            return c.time >= w.until;
        case K::RealSeconds:
            return c.realtimeSinceStartup >= w.until;
        case K::Until:
            return (*w.condition)();
        case K::While:
            return !(*w.condition)();
        case K::Custom:
            return !w.custom->KeepWaiting();
        default:
            return false;
    }
}

// True when a comes after b, the reverse of what a sort would want: the standard heap functions
// put the largest element in front, so this puts the earliest due time there, and the lower order
// number among equals.
bool EarlierDue(const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }
bool EarlierOrder(const auto& a, const auto& b) { return a.order < b.order; }

// The owner's list, linked through `prev` and `next` of the slots in `items`.
template <class Items>
void Append(Items& items, std::uint32_t& first, std::uint32_t& last, std::uint32_t slot) {
    // New slots go at the end, so an owner's list stays in the order its tasks or calls were
    // added.
    items[slot].prev = last;
    items[slot].next = kNone;
    if (last != kNone) items[last].next = slot;
    else first = slot;
    last = slot;
}
template <class Items>
void Unlink(Items& items, std::uint32_t& first, std::uint32_t& last, std::uint32_t slot) {
    auto& item = items[slot];
    WIBBLO_ASSERT(item.prev != kNone ? items[item.prev].next == slot : first == slot,
                  "a slot taken off an owner's list it is not on");
    if (item.prev != kNone) items[item.prev].next = item.next;
    else first = item.next;
    if (item.next != kNone) items[item.next].prev = item.prev;
    else last = item.prev;
    // The links are reset, so a loop that unlinks while walking must read next beforehand.
    item.prev = item.next = kNone;
}
template <class Items>
std::uint32_t TakeSlot(Items& items, std::vector<std::uint32_t>& free) {
    // Growing the list can move its elements, so references into it must not be held across this
    // call. Reused slots keep their generation, which stops old queue entries from matching the
    // new occupant.
    if (free.empty()) {
        items.emplace_back();
        return static_cast<std::uint32_t>(items.size() - 1);
    }
    const std::uint32_t slot = free.back();
    free.pop_back();
    WIBBLO_ASSERT(slot < items.size() && items[slot].owner == nullptr, "a free slot that still has an owner");
    return slot;
}
}  // namespace

// Destroys the frames of tasks that have not finished. Owners and their links are not touched.
TaskScheduler::~TaskScheduler() {
    for (auto& t : tasks_)
        if (t.root) t.root.destroy();
}

// --- Starting and stopping -----------------------------------------------------------------------

TaskId TaskScheduler::Start(MonoBehaviour& owner, FrameTask task, std::string_view name) {
    // An empty task takes no slot, and 0 is returned in place of an id.
    if (!task.valid()) return 0;
    const std::uint32_t slot = TakeSlot(tasks_, freeTasks_);
    Task& t = tasks_[slot];
    t.id = nextId_++;
    t.owner = &owner;
    t.name = name;
    t.root = task.release();
    t.running = t.stopped = false;
    ++t.generation;
    Links& links = owner.taskLinks_;
    Append(tasks_, links.firstTask, links.lastTask, slot);
    ++live_;
    // Copied before the task runs, because a task started from inside it may grow the list and
    // leave t dangling. By the time the id is returned, the task may already have finished.
    const TaskId id = t.id;
    Resume(slot);
    return id;
}

void TaskScheduler::Resume(std::uint32_t slot) {
    WIBBLO_ASSERT(slot < tasks_.size() && tasks_[slot].root, "a task slot resumed that holds no task");
    WIBBLO_ASSERT(!tasks_[slot].running, "a task resumed from inside its own run");
    // Tasks may be started while this one runs, so the slot list can grow: no references across it.
    const Handle root = tasks_[slot].root;
    // While this is set, stopping the task only marks it; its frame must not be destroyed while
    // its code is on the stack.
    tasks_[slot].running = true;
    // Returns when the chain next suspends or the root ends. If a nested task ends, control passes
    // straight to its parent within this same call.
    Innermost(root).resume();
    tasks_[slot].running = false;
    // Covers both a task that ran to its end and one that was stopped during its own run, by
    // itself or by code it called. Only a task that is neither gets filed again.
    if (root.promise().done || tasks_[slot].stopped) {
        MarkStopped(slot);
        Finish(slot);
        FinishStopped();
    } else {
        File(slot);
    }
}

void TaskScheduler::File(std::uint32_t slot) {
    Task& t = tasks_[slot];
    WIBBLO_ASSERT(!t.stopped && t.root, "a stopped or finished task filed to wait again");
    const WaitState& w = Innermost(t.root).promise().wait;
    // Each filing raises the generation, so at most one entry matches a slot. If the task was at
    // 4, the new entry carries 5 and one still holding 4 is ignored. The task id serves as the
    // order, which makes tasks due together resume in the order they were started.
    const Entry e{t.id, slot, ++t.generation, w.until};
    switch (w.kind) {
        case WaitState::Kind::GameSeconds:
            Push(gameTimers_, e);
            break;
        case WaitState::Kind::RealSeconds:
            Push(realTimers_, e);
            break;
        case WaitState::Kind::FixedStep:
            fixedStep_.push_back(e);
            break;
        // Next-frame waits, conditions and custom waits have no deadline to sort by, so they are
        // looked at in each frame poll.
        default:
            everyFrame_.push_back(e);
            break;
    }
}

void TaskScheduler::MarkStopped(std::uint32_t slot) {
    Task& t = tasks_[slot];
    if (t.stopped) return;
    WIBBLO_ASSERT(t.owner && live_ > 0, "a task stopped that was never started or is already freed");
    if (!t.running) {
        // Its filing in a timer heap stays there until due.
        const WaitState::Kind kind = Innermost(t.root).promise().wait.kind;
        if (kind == WaitState::Kind::GameSeconds) ++gameTimers_.stale;
        if (kind == WaitState::Kind::RealSeconds) ++realTimers_.stale;
    }
    // From here on the task no longer counts for its owner: its entry stops matching and it leaves
    // the owner's list, though the frame and the slot remain until Finish.
    t.stopped = true;
    ++t.generation;
    --live_;
    Links& links = t.owner->taskLinks_;
    Unlink(tasks_, links.firstTask, links.lastTask, slot);
}

void TaskScheduler::StopLater(std::uint32_t slot) {
    const bool wasStopped = tasks_[slot].stopped;
    MarkStopped(slot);
    // A running task is left out of the queue because Resume finishes it. The earlier state is
    // checked so that one slot is not queued twice.
    if (!wasStopped && !tasks_[slot].running) toFinish_.push_back(slot);
}

void TaskScheduler::FinishStopped() {
    // Destroying a frame runs its destructors, which may stop more tasks: drained as a queue.
    for (std::size_t i = 0; i < toFinish_.size(); ++i) Finish(toFinish_[i]);
    toFinish_.clear();
}

void TaskScheduler::Finish(std::uint32_t slot) {
    Handle root = tasks_[slot].root;  // not const: the web toolchain's destroy() is not a const member
    if (!root) return;
    WIBBLO_ASSERT(tasks_[slot].stopped, "a task freed while it still counts as live");
    // Cleared before the frame is destroyed, so that if a destructor leads back here for the same
    // slot, the call returns at once.
    tasks_[slot].root = {};
    // An exception from a nested task is rethrown in the task awaiting it, so one that nobody
    // caught arrives at the root. It must be logged before destroy, since the promise holding it
    // lives in the frame.
    if (root.promise().error) {
        const std::string name(tasks_[slot].name);
        try {
            std::rethrow_exception(root.promise().error);
        } catch (const std::exception& e) {
            Debug::LogError("Frame task \"" + name + "\" failed: " + e.what());
        } catch (...) {
            Debug::LogError("Frame task \"" + name + "\" failed");
        }
    }
    root.destroy();
    tasks_[slot].owner = nullptr;
    // The slot is offered for reuse only after destroy, so a task started by one of the frame's
    // destructors cannot take it too early.
    freeTasks_.push_back(slot);
}

void TaskScheduler::Stop(MonoBehaviour& owner, std::string_view name) {
    for (std::uint32_t s = owner.taskLinks_.firstTask; s != kNone;) {
        // Read first because StopLater unlinks the slot. All tasks with the name are stopped, and
        // no frame is destroyed until the walk is over.
        const std::uint32_t next = tasks_[s].next;
        if (tasks_[s].name == name) StopLater(s);
        s = next;
    }
    FinishStopped();
}

void TaskScheduler::Stop(MonoBehaviour& owner, TaskId id) {
    for (std::uint32_t s = owner.taskLinks_.firstTask; s != kNone; s = tasks_[s].next)
        if (tasks_[s].id == id) {
            StopLater(s);
            break;
        }
    FinishStopped();
}

void TaskScheduler::StopAll(MonoBehaviour& owner) {
    // A running task is ended by Resume when it next suspends.
    while (owner.taskLinks_.firstTask != kNone) StopLater(owner.taskLinks_.firstTask);
    FinishStopped();
}

// A task stopped during its own run is already off the list, so it does not count here even though
// it has yet to suspend.
bool TaskScheduler::HasTasks(const MonoBehaviour& owner) const { return owner.taskLinks_.firstTask != kNone; }

// --- Polling -------------------------------------------------------------------------------------

bool TaskScheduler::ValidTask(const Entry& e) const {
    WIBBLO_ASSERT(e.slot < tasks_.size(), "a queue entry names a task slot that was never handed out");
    return tasks_[e.slot].generation == e.generation;
}
bool TaskScheduler::ValidCall(const Entry& e) const {
    WIBBLO_ASSERT(e.slot < calls_.size(), "a queue entry names a call slot that was never handed out");
    return calls_[e.slot].generation == e.generation;
}

void TaskScheduler::Push(Timers& timers, const Entry& e) {
    timers.heap.push_back(e);
    std::push_heap(timers.heap.begin(), timers.heap.end(), EarlierDue<Entry, Entry>);
}

void TaskScheduler::DropStale(Timers& timers, bool (TaskScheduler::*valid)(const Entry&) const) {
    // Stopped waits stay in the heap until due; sweep them once they are the larger part.
    if (timers.stale < 64 || timers.stale * 2 < timers.heap.size()) return;
    // With 64 stale waits, a heap of 128 entries is swept and one of 129 is not. Removing entries
    // breaks the heap order, so it is rebuilt.
    std::erase_if(timers.heap, [&](const Entry& e) { return !(this->*valid)(e); });
    std::make_heap(timers.heap.begin(), timers.heap.end(), EarlierDue<Entry, Entry>);
    timers.stale = 0;
}

void TaskScheduler::Poll(Phase phase, const Clock& clock) {
    // What may be due, taken out of its queues; what turns out not to be goes back in.
    due_.clear();
    if (phase == Phase::FixedStep) {
        // Swapping empties the queue and reuses the buffer of the last poll. A task that waits
        // again during this pass is filed in the emptied queue and not seen until a later poll.
        due_.swap(fixedStep_);
    } else {
        due_.swap(everyFrame_);
        for (Timers* timers : {&gameTimers_, &realTimers_}) {
            const double now = timers == &gameTimers_ ? clock.time : clock.realtimeSinceStartup;
            auto& heap = timers->heap;
            // The front is the earliest deadline, so the loop can stop at the first entry that is
            // not yet due.
            while (!heap.empty() && heap.front().due <= now) {
                std::pop_heap(heap.begin(), heap.end(), EarlierDue<Entry, Entry>);
                if (ValidTask(heap.back())) due_.push_back(heap.back());
                else if (timers->stale > 0) --timers->stale;
                heap.pop_back();
            }
        }
    }
    // Entries from different queues are merged by task id: 2 and 5 from the frame queue and 3 from
    // a timer resume as 2, 3, 5. Often the list is in order already, and the check saves the sort.
    if (!std::is_sorted(due_.begin(), due_.end(), EarlierOrder<Entry, Entry>))
        std::sort(due_.begin(), due_.end(), EarlierOrder<Entry, Entry>);
    // By index: resuming a task may start others, which file themselves in the emptied queues.
    for (std::size_t i = 0; i < due_.size(); ++i) {
        const Entry e = due_[i];
        // Checked again because a task resumed earlier in this pass may have stopped this one.
        if (!ValidTask(e)) continue;
        Task& t = tasks_[e.slot];
        if (t.stopped || t.running || !t.root) continue;
        // Timer entries are tested here as well: one with a zero delay can be due in the very
        // frame it was set up, and then has to go back in its queue.
        if (Ready(Innermost(t.root).promise().wait, phase, clock)) Resume(e.slot);
        else File(e.slot);
    }
    due_.clear();
    DropStale(gameTimers_, &TaskScheduler::ValidTask);
    DropStale(realTimers_, &TaskScheduler::ValidTask);
}

// --- Delayed calls -------------------------------------------------------------------------------

void TaskScheduler::Invoke(MonoBehaviour& owner, const MethodInfo& method, double dueTime) {
    WIBBLO_ASSERT(method.call, "a delayed call of a method that cannot be called");
    const std::uint32_t slot = TakeSlot(calls_, freeCalls_);
    Call& c = calls_[slot];
    c.order = nextCall_++;
    c.owner = &owner;
    // Only the address is kept, so the MethodInfo has to outlive the pending call.
    c.method = &method;
    c.due = dueTime;
    c.pending = true;
    ++c.generation;
    Links& links = owner.taskLinks_;
    Append(calls_, links.firstCall, links.lastCall, slot);
    Push(callTimers_, {c.order, slot, c.generation, dueTime});
}

// Frees the slot but leaves any heap entry alone; the new generation makes that entry fail
// ValidCall when it comes up.
void TaskScheduler::Cancel(std::uint32_t slot) {
    Call& c = calls_[slot];
    WIBBLO_ASSERT(c.pending && c.owner, "a delayed call cancelled that is not pending");
    Links& links = c.owner->taskLinks_;
    Unlink(calls_, links.firstCall, links.lastCall, slot);
    c.pending = false;
    c.owner = nullptr;
    ++c.generation;
    freeCalls_.push_back(slot);
}

void TaskScheduler::CancelInvoke(MonoBehaviour& owner, std::string_view method) {
    for (std::uint32_t s = owner.taskLinks_.firstCall; s != kNone;) {
        const std::uint32_t next = calls_[s].next;
        // An empty name matches all of the owner's calls, here and in IsInvoking.
        if (method.empty() || calls_[s].method->name == method) {
            Cancel(s);
            ++callTimers_.stale;
        }
        s = next;
    }
    DropStale(callTimers_, &TaskScheduler::ValidCall);
}

bool TaskScheduler::IsInvoking(const MonoBehaviour& owner, std::string_view method) const {
    for (std::uint32_t s = owner.taskLinks_.firstCall; s != kNone; s = calls_[s].next)
        if (method.empty() || calls_[s].method->name == method) return true;
    return false;
}

void TaskScheduler::RunDueInvokes(double gameTime) {
    // Calls asked for by these calls that are due already run in the same pass, after them.
    auto& heap = callTimers_.heap;
    // Works in batches: what is due now is collected first, then run, and the outer loop looks
    // again for calls added meanwhile.
    while (!heap.empty() && heap.front().due <= gameTime) {
        dueCalls_.clear();
        while (!heap.empty() && heap.front().due <= gameTime) {
            std::pop_heap(heap.begin(), heap.end(), EarlierDue<Entry, Entry>);
            if (ValidCall(heap.back())) dueCalls_.push_back(heap.back());
            else if (callTimers_.stale > 0) --callTimers_.stale;
            heap.pop_back();
        }
        // Within a batch the order of asking counts, not the due time. At time 3.0, call 7 due at
        // 2.9 runs before call 9 due at 2.5.
        std::sort(dueCalls_.begin(), dueCalls_.end(), EarlierOrder<Entry, Entry>);
        for (std::size_t i = 0; i < dueCalls_.size(); ++i) {
            const Entry e = dueCalls_[i];
            // An earlier call in the batch may have cancelled this one.
            if (!ValidCall(e)) continue;
            MonoBehaviour* owner = calls_[e.slot].owner;
            const MethodInfo* method = calls_[e.slot].method;
            // The slot is freed before the method runs, so the method no longer sees itself as
            // pending and can ask for the same call again. Owner and method were read out first
            // because Cancel clears the owner and the slot may be reused.
            Cancel(e.slot);
            method->call(owner);
        }
    }
    dueCalls_.clear();
}

}  // namespace engine
