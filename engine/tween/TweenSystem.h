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

#include "engine/core/Random.h"
#include "engine/core/WorldSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class TweenSystem final : public WorldSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    struct Made {
        Tween tween;
        TweenRecord& record;
    };
    // A new running tween of the given length, keyed (and guarded, for a scene object) by
    // `target`, made in frame `frame`. The maker fills in what it writes.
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
    void End(TweenRecord& r, bool complete);
    static bool Alive(const TweenRecord& r);
    // The private generator of shake patterns (the global one stays untouched by tweens).
    RandomGenerator& random() { return random_; }

private:
    void Advance(TweenRecord& r, double dt);
    void Begin(TweenRecord& r);
    void Write(TweenRecord& r, float eased);
    void Fail(TweenRecord& r, const char* what);
    void Release(std::uint32_t index);
    void Compact();

    std::vector<std::unique_ptr<TweenRecord>> records_;  // stable addresses: callbacks may add more
    std::vector<std::uint32_t> free_;                   // released record indices
    std::vector<std::uint32_t> running_;                // record indices in creation order
    std::vector<std::uint32_t> ended_;                  // scratch for Compact
    RandomGenerator random_{0x7a3e11c5u};
};

}  // namespace engine
