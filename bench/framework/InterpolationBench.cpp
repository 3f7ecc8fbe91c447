// Easing cost per curve, a frame with many running interpolations, and what starting
// interpolations from warm pools allocates.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/math/AnimationCurve.h"
#include "framework/core/Veyra.h"
#include "framework/interpolations/Easing.h"
#include "support/AllocationCounter.h"

namespace {

using VeyraEngine::Veyra;
using VeyraEngine::Interpolations::EaseTypes;
using VeyraEngine::Interpolations::Easing;

constexpr double kFrame = 1.0 / 60.0;

// Argument: the ease type's number, 0 to 41 (1 is Custom, with a two-key curve).
void BM_EaseFloat(benchmark::State& state) {
    const auto type = static_cast<EaseTypes>(state.range(0));
    const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float time = 0;
    for (auto _ : state) {
        time += 0.0009765625f;
        if (time > 1.0f) time = 0;
        benchmark::DoNotOptimize(Easing::Ease<float>(type, -3.0f, 7.0f, time, &curve));
    }
    state.SetLabel(state.range(0) == 1 ? "Custom" : "");
}
BENCHMARK(BM_EaseFloat)->DenseRange(0, 41)->Unit(benchmark::kNanosecond);

// Argument: running endless float interpolations; reports allocations per frame once warm.
void BM_FrameWithRunningInterpolations(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    engine::World world;
    Veyra::Instance();
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(n);
    std::vector<std::shared_ptr<VeyraEngine::Interpolations::Interpolation<float>>> running;
    running.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        auto i = Veyra::To<float>(0, 1, 0.5f + static_cast<float>(k % 7) * 0.1f, [slot = &values[k]](float v) { *slot = v; });
        i->SetRepeatCount(-1).SetLoopType(VeyraEngine::Interpolations::LoopTypes::Reverse);
        i->Start();
        running.push_back(std::move(i));
    }
    for (int f = 0; f < 120; ++f) world.Frame(kFrame);
    bench::MeasureSteps(state, [&] {
        world.Frame(kFrame);
    });
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FrameWithRunningInterpolations)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Argument: interpolations started every frame, each ending after about two frames, so the pool
// hands the same objects out again and again.
void BM_FrameStartingPooledInterpolations(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    engine::World world;
    Veyra::Instance();
    const auto perFrame = static_cast<int>(state.range(0));
    float sink = 0;
    const auto startBatch = [&] {
        for (int k = 0; k < perFrame; ++k) Veyra::To<float>(0, 1, 0.03f, [&sink](float v) { sink = v; })->Start();
    };
    for (int f = 0; f < 60; ++f) {
        startBatch();
        world.Frame(kFrame);
    }
    bench::MeasureSteps(state, [&] {
        startBatch();
        world.Frame(kFrame);
    });
    state.counters["allocs/start"] = state.counters["allocs/frame"] / perFrame;
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_FrameStartingPooledInterpolations)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
