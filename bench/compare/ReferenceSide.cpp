// The reference tween library's side (Debian's libtweeny-dev): its tweens stepped by hand, each
// turned round at its ends.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <vector>

#include "compare/Setup.h"
#include "support/PerObject.h"

namespace {

// Times one pass per frame over `n` tweens, storing what each step returns in `values`. Direction
// is switched by hand after the step, since a tween otherwise stays at its end.
void BM_FloatTweens(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        tweens.push_back(tweeny::from(0.0f).to(1.0f).during(compare::DurationMs(i)).via(tweeny::easing::quadraticOut));
    std::vector<float> values(n);
    const auto frame = [&] {
        for (std::size_t i = 0; i < n; ++i) {
            tweeny::tween<float>& t = tweens[i];
            // An int step counts milliseconds; a float would pick the overload that takes a
            // fraction of the whole.
            values[i] = t.step(compare::kFrameMs);
            // Progress is clamped to 0..1, so overshoot is dropped: with 500 ms, 32 steps reach
            // 512 and count as 1.
            if (t.progress() >= 1.0f) t.backward();
            else if (t.progress() <= 0.0f) t.forward();
        }
        benchmark::DoNotOptimize(values.data());
    };
    for (int f = 0; f < compare::kWarmFrames; ++f) frame();
    for (auto _ : state) frame();
    bench::ReportPerObject(state, static_cast<double>(n));
}
BENCHMARK(BM_FloatTweens)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
