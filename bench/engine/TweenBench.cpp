// Frames of the engine loop with many tweens: all running steadily, and made and finished in
// a steady stream (as the chain pulse does). Reports heap allocations per frame once steady.
// Easing per call for every curve, beside its floor: the same curve called through a plain
// function pointer, with no dispatch on the curve.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "support/AllocationCounter.h"
#include "support/PerObject.h"

namespace {

namespace Tweens = engine::Tweens;

struct Glow {
    float alpha = 1.0f;
};

void BM_FrameWithRunningTweens(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    engine::World world;
    const auto n = static_cast<int>(state.range(0));
    std::vector<Glow> glows(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        engine::Transform& t = engine::GameObject::Create("o")->transform();
        const float f = static_cast<float>(i % 100);
        switch (i % 4) {
            case 0:
                Tweens::Move(t, {f, -f, 0}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
                break;
            case 1:
                Tweens::ShakeScale(t, 2.0f).SetLoops(-1);
                break;
            case 2:
                Tweens::Path(t, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 0.7f).SetLoops(-1);
                break;
            default: {
                Glow* g = &glows[static_cast<std::size_t>(i)];
                Tweens::To(
                    g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.0f, 0.5f)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .OnUpdate([g] { benchmark::DoNotOptimize(g->alpha); });
            }
        }
    }
    for (int i = 0; i < 10; ++i) world.Frame(1.0 / 60.0);
    bench::MeasureSteps(state, [&] { world.Frame(1.0 / 60.0); });
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Argument: endless float tweens (yo-yo loops of different lengths) through a getter and a
// setter; reports the frame's time per tween.
void BM_FrameWithRunningFloatTweens(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    engine::World world;
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<Glow> glows(n);
    for (std::size_t i = 0; i < n; ++i) {
        Glow* g = &glows[i];
        Tweens::To(
            g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.0f, 0.5f + static_cast<float>(i % 7) * 0.1f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 0; i < 10; ++i) world.Frame(1.0 / 60.0);
    bench::MeasureSteps(state, [&] { world.Frame(1.0 / 60.0); });
    bench::ReportPerObject(state, static_cast<double>(n));
    benchmark::DoNotOptimize(glows.data());
}
BENCHMARK(BM_FrameWithRunningFloatTweens)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Every frame `made` short moves start (0.1 s, like the chain pulse's steps) and as many end.
void BM_FrameMakingAndEndingTweens(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    engine::World world;
    const auto made = static_cast<int>(state.range(0));
    std::vector<engine::Transform*> objects;
    for (int i = 0; i < made * 8; ++i) objects.push_back(&engine::GameObject::Create("o")->transform());
    std::size_t next = 0;
    int completed = 0;
    auto frame = [&] {
        for (int i = 0; i < made; ++i) {
            engine::Transform& t = *objects[next++ % objects.size()];
            Tweens::Move(t, t.position() + engine::Vector3{0.1f, 0, 0}, 0.1f)
                .SetEase(engine::Ease::Linear)
                .OnComplete([&completed] { ++completed; });
        }
        world.Frame(1.0 / 60.0);
    };
    for (int i = 0; i < 30; ++i) frame();
    bench::MeasureSteps(state, frame);
    benchmark::DoNotOptimize(completed);
}
BENCHMARK(BM_FrameMakingAndEndingTweens)->Arg(100)->Unit(benchmark::kMicrosecond);

using CurveFunction = float (*)(float);
template <engine::Ease E>
float FixedCurve(float t) {
    return engine::EaseProgress(E, t);  // the dispatch folds away for a constant curve
}
template <std::size_t... I>
constexpr std::array<CurveFunction, sizeof...(I)> MakeCurveTable(std::index_sequence<I...>) {
    return {&FixedCurve<static_cast<engine::Ease>(I)>...};
}
constexpr auto kCurveTable = MakeCurveTable(std::make_index_sequence<engine::kEaseCount>{});

// Argument: the curve's number. The time walks over [0, 1] and a little past its ends.
void BM_EaseProgress(benchmark::State& state) {
    const auto ease = static_cast<engine::Ease>(state.range(0));
    float t = -0.01f;
    for (auto _ : state) {
        t = t > 1.01f ? -0.01f : t + 0.0009765625f;
        benchmark::DoNotOptimize(engine::EaseProgress(ease, t));
    }
    state.SetLabel(std::string(engine::EaseName(ease)));
}
BENCHMARK(BM_EaseProgress)->DenseRange(0, engine::kEaseCount - 1);

void BM_EaseFunctionPointerFloor(benchmark::State& state) {
    CurveFunction curve = kCurveTable[static_cast<std::size_t>(state.range(0))];
    benchmark::DoNotOptimize(curve);  // called through the pointer, never inlined
    float t = -0.01f;
    for (auto _ : state) {
        t = t > 1.01f ? -0.01f : t + 0.0009765625f;
        benchmark::DoNotOptimize(curve(t));
    }
    state.SetLabel(std::string(engine::EaseName(static_cast<engine::Ease>(state.range(0)))));
}
BENCHMARK(BM_EaseFunctionPointerFloor)->DenseRange(0, engine::kEaseCount - 1);

}  // namespace
