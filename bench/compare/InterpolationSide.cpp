// The framework's interpolation side: float interpolations written in place (as the reference
// writes its values), reversing at their ends, stepped by world frames.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "compare/Setup.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "framework/core/Veyra.h"
#include "framework/interpolations/EaseTypes.h"
#include "support/PerObject.h"

namespace {

// Times world frames that advance `n` endless interpolations, each writing into its own slot of
// `values`. They are made, configured and started before the warm-up, so the timed loop holds only
// `Frame` calls.
void BM_FloatTweens(benchmark::State& state) {
    using namespace VeyraEngine::Interpolations;
    using VeyraEngine::Veyra;
    engine::Debug::SetConsoleOutput(false);
    engine::World world;
    Veyra::Instance();
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(n);
    // Shared ownership held here keeps the interpolations alive until the function ends.
    std::vector<std::shared_ptr<Interpolation<float>>> running;
    running.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        // Durations repeat every seven slots: k = 8 gives 500 + 1 * 100 ms, so 0.6 s.
        auto i = Veyra::To<float>(&values[k], 0, 1, compare::DurationSeconds(k));
        i->SetEaseType(EaseTypes::QuadOut).SetRepeatCount(-1).SetLoopType(LoopTypes::Reverse);
        i->Start();
        running.push_back(std::move(i));
    }
    for (int f = 0; f < compare::kWarmFrames; ++f) world.Frame(compare::kFrameSeconds);
    for (auto _ : state) world.Frame(compare::kFrameSeconds);
    bench::ReportPerObject(state, static_cast<double>(n));
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FloatTweens)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
