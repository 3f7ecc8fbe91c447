// The floor: a plain array of from/to/timer records stepped by one loop, with the same OutQuad
// curve and turns.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "compare/Setup.h"
#include "support/PerObject.h"

namespace {

// Times one pass per frame over `n` records, advancing each timer and writing the eased value to
// the same index of `values`. Warm-up and timed loop share one lambda, so both do the same work.
void BM_FloatTweens(benchmark::State& state) {
    struct Record {
        float from, to, duration, timer;
    };
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<Record> records(n);
    for (std::size_t i = 0; i < n; ++i) records[i] = {0, 1, compare::DurationSeconds(i), 0};
    std::vector<float> values(n);
    const auto frame = [&] {
        for (std::size_t i = 0; i < n; ++i) {
            Record& r = records[i];
            r.timer += static_cast<float>(compare::kFrameSeconds);
            if (r.timer >= r.duration) {
                // Keeps the overshoot: with 0.5 s the 32nd frame reaches 0.512, leaving 0.012 for
                // the way back. One subtraction is enough, as a frame is shorter than the shortest
                // duration.
                r.timer -= r.duration;
                std::swap(r.from, r.to);
            }
            const float t = r.timer / r.duration;
            values[i] = r.from + (r.to - r.from) * (t * (2 - t));
        }
        benchmark::DoNotOptimize(values.data());
    };
    for (int f = 0; f < compare::kWarmFrames; ++f) frame();
    for (auto _ : state) frame();
    bench::ReportPerObject(state, static_cast<double>(n));
}
BENCHMARK(BM_FloatTweens)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
