// Reference figures for the tween and interpolation frames: a general-purpose header-only tween
// library from Debian (libtweeny-dev; skipped when it is not installed) and a plain array of
// from/to/timer records, each stepping endless float tweens once per 1/60 s frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "support/PerObject.h"

#if __has_include(<tweeny/tweeny.h>)
#include <tweeny/tweeny.h>
#define WIBBLO_HAVE_REFERENCE_TWEENS 1
#endif

namespace {

#ifdef WIBBLO_HAVE_REFERENCE_TWEENS
// Argument: tweens; each runs forth and back without end, as the engine's yo-yo loops do.
void BM_ReferenceLibraryFloatTweens(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        tweens.push_back(tweeny::from(0.0f).to(1.0f).during(500 + static_cast<int>(i % 7) * 100).via(tweeny::easing::quadraticOut));
    std::vector<float> values(n);
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) {
            tweeny::tween<float>& t = tweens[i];
            values[i] = t.step(16);
            if (t.progress() >= 1.0f) t.backward();
            else if (t.progress() <= 0.0f) t.forward();
        }
        benchmark::DoNotOptimize(values.data());
    }
    bench::ReportPerObject(state, static_cast<double>(n));
}
BENCHMARK(BM_ReferenceLibraryFloatTweens)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
#endif

// Argument: records of a linear ping-pong: the floor any runner of plain data can reach.
void BM_PlainArrayFloatTweens(benchmark::State& state) {
    struct Record {
        float from, to, duration, timer;
    };
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<Record> records(n);
    for (std::size_t i = 0; i < n; ++i) records[i] = {0, 1, 0.5f + static_cast<float>(i % 7) * 0.1f, 0};
    std::vector<float> values(n);
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) {
            Record& r = records[i];
            r.timer += 1.0f / 60.0f;
            if (r.timer >= r.duration) {
                r.timer -= r.duration;
                std::swap(r.from, r.to);
            }
            values[i] = r.from + (r.to - r.from) * (r.timer / r.duration);
        }
        benchmark::DoNotOptimize(values.data());
    }
    bench::ReportPerObject(state, static_cast<double>(n));
}
BENCHMARK(BM_PlainArrayFloatTweens)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
