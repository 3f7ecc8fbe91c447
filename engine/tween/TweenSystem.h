#pragma once
// Runs every tween of a world in the Tweens phase of the frame (after frame tasks and delayed
// calls, before LateUpdate). Game code uses the makers in Tweens.h; this is their back end.
//
// Rules of the loop:
// - A tween advances by the frame's scaled delta (real delta with SetUpdate(true)), starting
//   with the frame after the one that made it; in its first update it reads its start value.
// - Tweens made during the phase (in callbacks) wait for the next frame; killed ones stop at once.
// - A tween whose scene object is gone ends quietly: no callback, no access to the target.
// - Records are released at the end of the phase and reused, so steady play does not allocate.
// - A callback or accessor that throws ends its tween and is logged; nothing leaves the phase.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ChunkedArray.h"
#include "engine/core/Random.h"
#include "engine/core/WorldSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

struct Clock;

class TweenSystem final : public WorldSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    struct Made {
        Tween tween;
        TweenRecord& record;
        TweenExtras& extras;
    };
    // A new running tween of the given length, keyed (and guarded, for a scene object) by
    // `target`, made in frame `frame`. The maker fills in what it writes (before making another).
    Made Make(TweenTarget target, float duration, std::uint64_t frame);

    void Tweens(World& world) override;

    // Kill by key; with complete, each first jumps to its end. Returns how many were running.
    int Kill(const void* key, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const void* key) const;
    // Running tweens, including those still in their delay.
    int runningCount() const;

    // --- Used by Tween handles ---------------------------------------------------------------------
    TweenRecord* Find(std::uint32_t index, std::uint32_t generation);
    TweenExtras& extras(std::uint32_t index) { return extras_[index]; }
    void End(std::uint32_t index, bool complete);
    bool Alive(std::uint32_t index) const;
    // The private generator of shake patterns (the global one stays untouched by tweens).
    RandomGenerator& random() { return random_; }

private:
    static double DeltaOf(TweenRecord& r, const TweenExtras& x, const Clock& clock);
    void Advance(std::uint32_t i, TweenRecord& r, double dt);
    void Begin(std::uint32_t i);
    static void Write(const TweenRecord& r, const TweenExtras& x, float eased);
    void Fail(std::uint32_t i, const char* what);
    // A running tween ends; its record is released by the next Compact.
    void Finish(std::uint32_t i);
    void Release(std::uint32_t index);
    void Compact();

    // Dense, and never moved: callbacks may make tweens while a record is in use.
    ChunkedArray<TweenRecord> records_;   // what every frame reads
    ChunkedArray<TweenExtras> extras_;    // side by side with records_
    std::vector<std::uint32_t> free_;     // released record indices
    std::vector<std::uint32_t> running_;  // record indices in creation order
    std::vector<std::uint32_t> ended_;    // scratch for Compact
    std::size_t endedSinceCompact_ = 0;
    RandomGenerator random_{0x7a3e11c5u};
};

}  // namespace engine
