// Easing cost per curve, a frame with many running interpolations, what starting interpolations
// from warm pools allocates, and what one start through the facade costs as the scene grows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "engine/math/AnimationCurve.h"
#include "framework/core/Veyra.h"
#include "framework/interpolations/Easing.h"
#include "support/AllocationCounter.h"
#include "support/PerObject.h"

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

// Argument: running endless float interpolations; reports the frame's time per interpolation and
// allocations per frame once warm.
void BM_FrameWithRunningInterpolations(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    engine::World world;
    Veyra::Instance();
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(n);
    std::vector<std::shared_ptr<VeyraEngine::Interpolations::Interpolation<float>>> running;
    running.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        auto i = Veyra::To<float>(0, 1, 0.5f + static_cast<float>(k % 7) * 0.1f,
                                  [slot = &values[k]](float v) { *slot = v; });
        i->SetRepeatCount(-1).SetLoopType(VeyraEngine::Interpolations::LoopTypes::Reverse);
        i->Start();
        running.push_back(std::move(i));
    }
    for (int f = 0; f < 120; ++f) world.Frame(kFrame);
    bench::MeasureSteps(state, [&] { world.Frame(kFrame); });
    bench::ReportPerObject(state, static_cast<double>(n));
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FrameWithRunningInterpolations)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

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

struct Idle : engine::MonoBehaviour {};
const bool kIdleRegistered =
    engine::RegisterComponent<Idle, engine::MonoBehaviour>("Bench.IdleObject", "Bench", [](auto&) {});

// Argument: idle scene objects (each with a script) besides the facade. Times batches of starts
// through the facade (To and Start); between batches, untimed, they are ended and a frame runs.
void BM_StartInterpolationInScene(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    engine::World world;
    Veyra::Instance();
    for (int k = 0; k < state.range(0); ++k) engine::GameObject::Create("idle")->AddComponent<Idle>();
    world.Frame(kFrame);
    constexpr int kBatch = 64;
    std::vector<std::shared_ptr<VeyraEngine::Interpolations::Interpolation<float>>> started(kBatch);
    float sink = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        for (auto& i : started) {
            i = Veyra::To<float>(0, 1, 10.0f, [&sink](float v) { sink = v; });
            i->Start();
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        for (auto& i : started) i->Terminate();
        world.Frame(kFrame);
    }
    bench::ReportPerObject(state, kBatch, "per start");
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_StartInterpolationInScene)->Arg(0)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
