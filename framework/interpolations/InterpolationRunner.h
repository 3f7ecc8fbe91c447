#pragma once
// Steps every running interpolation of one clock once per tick, from one lane of dense step
// records per value type (lanes in the order their types first ran). The play-mode facade has a
// runner on the world's clock, the editor side one on the editor's: the same rules on both. One
// frame task calls Step; when that task ends, every run ends with it, silently.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "framework/interpolations/InterpolationLane.h"

namespace VeyraEngine::Interpolations {

class InterpolationBase;

class InterpolationRunner {
public:
    // Where the runner reads its time, once per Add and once per Step.
    using ClockSource = StepClock (*)();
    // The current world's frames, game and real time.
    static StepClock PlayModeClock();

    explicit InterpolationRunner(ClockSource clock) : clock_(clock) {}
    ~InterpolationRunner();
    InterpolationRunner(const InterpolationRunner&) = delete;
    InterpolationRunner& operator=(const InterpolationRunner&) = delete;

    // Takes a started interpolation; its start delay runs from now.
    void Add(std::shared_ptr<InterpolationBase> interpolation);
    // One tick of every run that is due.
    void Step();
    // Ends every run silently; the interpolations can be started again.
    void Clear();

    // Held by the frame task that calls Step, from the task's creation (so a task made but not yet
    // resumed counts) to its end or destruction: an ended task that is still the current one
    // takes every run with it.
    class TaskHold {
    public:
        explicit TaskHold(std::shared_ptr<InterpolationRunner> runner)
            : runner_(std::move(runner)), generation_(runner_->TaskStarted()) {}
        TaskHold(TaskHold&&) noexcept = default;  // the moved-from hold lets go of nothing
        TaskHold& operator=(TaskHold&&) = delete;
        ~TaskHold() {
            if (runner_) runner_->TaskEnded(generation_);
        }
        InterpolationRunner& runner() const { return *runner_; }

    private:
        std::shared_ptr<InterpolationRunner> runner_;
        std::uint64_t generation_;
    };
    // Whether a task holds the runner (else the next start makes one).
    bool HasTask() const { return hasTask_; }

private:
    struct Lane {
        std::type_index type;
        std::unique_ptr<InterpolationLane> lane;
    };
    InterpolationLane& LaneFor(const InterpolationBase& interpolation);
    std::uint64_t TaskStarted();
    void TaskEnded(std::uint64_t generation);

    ClockSource clock_;
    std::vector<Lane> lanes_;
    std::uint64_t generation_ = 0;  // moves on with every Clear: a step that sees it move stops
    bool hasTask_ = false;
};

}  // namespace VeyraEngine::Interpolations
