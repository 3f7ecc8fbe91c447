#pragma once
// The running interpolations of one value type, seen without the type (the runner keeps one per
// type). A running interpolation knows its lane and slot, so that a settings change or the end of
// its run reaches its step record directly.
#include <cstdint>
#include <memory>

namespace VeyraEngine::Interpolations {

class InterpolationBase;

// The clock of one runner step, read once for every record: the world's in play mode, the
// editor's outside it (where the two deltas are the same: the editor has no time scale).
struct StepClock {
    std::uint64_t frame = 0;  // ticks so far: a wait ends on a later tick than it began
    double realTime = 0;      // seconds, unscaled: start delays and repeat intervals
    float deltaTime = 0;      // this tick's scaled seconds
    float unscaledDeltaTime = 0;
};

class InterpolationLane {
public:
    virtual ~InterpolationLane() = default;
    // Takes a just started interpolation (its start delay begins now).
    virtual void Add(std::shared_ptr<InterpolationBase> interpolation, const StepClock& clock) = 0;
    // Copies the interpolation's settings into its record again.
    virtual void Refresh(std::uint32_t slot) = 0;
    // The run in `slot` is over: its record is skipped from now on.
    virtual void Drop(std::uint32_t slot) = 0;
    // Resumes every record whose wait is over; false when a Clear happened meanwhile.
    virtual bool Step(const StepClock& clock, const std::uint64_t& generation) = 0;
    // Forgets every record without a callback; their interpolations can be started again.
    virtual void Clear() = 0;
};

}  // namespace VeyraEngine::Interpolations
