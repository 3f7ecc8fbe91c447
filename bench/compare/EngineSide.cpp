// The engine's tween side: float tweens written in place (as the reference writes its values),
// stepped by world frames.
#include <benchmark/benchmark.h>

#include <vector>

#include "compare/Setup.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "support/PerObject.h"

namespace {

// Times world frames that advance `n` endless tweens, each writing straight into the `value` of
// its own element. Creation and warm-up come before the timed loop, so only `Frame` calls are
// measured.
struct Glow {
    float value = 0.0f;
};

void BM_FloatTweens(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    engine::World world;
    const auto n = static_cast<std::size_t>(state.range(0));
    // Sized once, since the tweens are given pointers to its elements and growing it would move
    // them.
    std::vector<Glow> glows(n);
    for (std::size_t i = 0; i < n; ++i) {
        Glow* g = &glows[i];
        engine::Tweens::To(g, &g->value, 1.0f, compare::DurationSeconds(i))
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // 120 frames of 16 ms make 1.92 s, past the longest run of 1.1 s.
    for (int f = 0; f < compare::kWarmFrames; ++f) world.Frame(compare::kFrameSeconds);
    for (auto _ : state) world.Frame(compare::kFrameSeconds);
    bench::ReportPerObject(state, static_cast<double>(n));
    benchmark::DoNotOptimize(glows.data());
}
BENCHMARK(BM_FloatTweens)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
