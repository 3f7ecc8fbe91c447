/*
 * Sorts started interpolations into lanes by value type and ticks the lanes in turn. Clear moves
 * the generation on, which stops a step under way and voids the current task's hold.
 */
#include "framework/interpolations/InterpolationRunner.h"

#include "engine/core/Time.h"
#include "engine/tasks/FrameTask.h"
#include "framework/interpolations/InterpolationBase.h"

namespace VeyraEngine::Interpolations {

StepClock InterpolationRunner::PlayModeClock() {
    return {engine::detail::FrameNow(), engine::detail::RealTimeNow(), engine::Time::deltaTime(),
            engine::Time::unscaledDeltaTime()};
}

InterpolationRunner::~InterpolationRunner() { Clear(); }

InterpolationLane& InterpolationRunner::LaneFor(const InterpolationBase& interpolation) {
    const std::type_index type = interpolation.valueType();
    for (Lane& l : lanes_)
        if (l.type == type) return *l.lane;
    // The lane sits behind a unique_ptr, so a reference to it survives growth of this vector.
    lanes_.push_back({type, interpolation.NewLane()});
    return *lanes_.back().lane;
}

void InterpolationRunner::Add(std::shared_ptr<InterpolationBase> interpolation) {
    InterpolationLane& lane = LaneFor(*interpolation);
    lane.Add(std::move(interpolation), clock_());
}

void InterpolationRunner::Step() {
    const StepClock clock = clock_();
    // By index: a setter may start the first run of a new type.
    for (std::size_t k = 0; k < lanes_.size(); ++k)
        if (!lanes_[k].lane->Step(clock, generation_)) return;
}

void InterpolationRunner::Clear() {
    // Comes before the lanes are cleared: destructors run there may start interpolations, which
    // then see no task held.
    ++generation_;
    hasTask_ = false;
    for (std::size_t k = 0; k < lanes_.size(); ++k) lanes_[k].lane->Clear();
}

std::uint64_t InterpolationRunner::TaskStarted() {
    hasTask_ = true;
    return generation_;
}

void InterpolationRunner::TaskEnded(std::uint64_t generation) {
    // A hold taken at generation 3 does nothing once Clear has made it 4, so a task ending late
    // spares newer runs.
    if (generation == generation_) Clear();
}

}  // namespace VeyraEngine::Interpolations
