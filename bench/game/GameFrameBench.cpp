// One frame of the real game scene while playing, with chains of 10 to 10,000 segments: steering,
// the chain pulse, every segment's line drawn and cast, tweens, physics and drawing. The budget of
// a frame is 16.7 ms at 60 frames per second; the goals are 10,000 segments within 150 us, 1,000
// within 20 us and 10 within 5 us. Reports heap allocations per frame once play is steady.
// bench/chain.sh runs it against an older commit, side by side.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/FindFirst.h"
#include "game/GameManager.h"
#include "game/LongChain.h"
#include "support/AllocationCounter.h"

namespace {

using Zelvo::Wibblo::GameManager;

constexpr double kFrame = 1.0 / 60.0;

// The finger circles the playfield's centre, one turn every 4 s.
engine::Vector2 Finger(std::uint64_t frame) {
    const double a = static_cast<double>(frame) * kFrame * 2 * 3.14159265358979 / 4;
    return {static_cast<float>(270 + 150 * std::cos(a)), static_cast<float>(480 + 250 * std::sin(a))};
}

void BM_GameFrame(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    engine::WorldConfig config;
    config.assetsDir = WIBBLO_ASSETS_DIR;
    engine::World world(std::move(config));
    world.LoadSceneNow("Game");
    world.Frame(kFrame);
    GameManager& gm = *Zelvo::Wibblo::FindFirst<GameManager>();
    // Lines never end this game: the benchmark measures play, not the ending.
    Zelvo::Wibblo::StartWithLongChain(gm, static_cast<int>(state.range(0)));
    auto& input = world.GetSystem<engine::InputSystem>();
    // Past the start's one-off effects (the menu fade, the hint's two passes over 7.1 s): while
    // the long hint text shows, the UI copies it into the draw list, one allocation a frame.
    for (int i = 0; i < 480; ++i) {
        input.Queue(engine::InputEvent::MouseMove(Finger(world.clock().frameCount)));
        world.Frame(kFrame);
    }

    std::size_t allocations = 0, frames = 0;
    for (auto _ : state) {
        input.Queue(engine::InputEvent::MouseMove(Finger(world.clock().frameCount)));
        const std::size_t before = bench::AllocationCount();
        world.Frame(kFrame);
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["chain"] = static_cast<double>(gm.listCirles.size());
}
BENCHMARK(BM_GameFrame)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
