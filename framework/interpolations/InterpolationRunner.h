#pragma once
// Steps every running interpolation of the play-mode facade once per frame, from one lane of
// dense step records per value type (lanes in the order their types first ran). One frame task
// of the facade calls Step; when that task ends, every run ends with it, silently.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "framework/interpolations/InterpolationLane.h"

namespace VeyraEngine::Interpolations {

class InterpolationBase;

class InterpolationRunner {
public:
    InterpolationRunner() = default;
    ~InterpolationRunner();
    InterpolationRunner(const InterpolationRunner&) = delete;
    InterpolationRunner& operator=(const InterpolationRunner&) = delete;

    // Takes a started interpolation; its start delay runs from now.
    void Add(std::shared_ptr<InterpolationBase> interpolation);
    // One frame of every run that is due.
    void Step();
    // Ends every run silently; the interpolations can be started again.
    void Clear();

    // The frame task that calls Step: whether one is running, and its start and end. An ended
    // task that is still the current one takes every run with it.
    bool HasTask() const { return hasTask_; }
    std::uint64_t TaskStarted();
    void TaskEnded(std::uint64_t epoch);

private:
    struct Lane {
        std::type_index type;
        std::unique_ptr<InterpolationLane> lane;
    };
    InterpolationLane& LaneFor(const InterpolationBase& interpolation);

    std::vector<Lane> lanes_;
    std::uint64_t epoch_ = 0;  // moves on with every Clear: a step that sees it move stops
    bool hasTask_ = false;
};

}  // namespace VeyraEngine::Interpolations
