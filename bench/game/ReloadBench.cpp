// Reloading the game scene with a chain of 1,000 or 10,000 segments: every segment's scripts,
// frame tasks, tweens, renderers and colliders torn down, then the fresh scene loaded. Reports the
// time per segment, which should stay flat as the chain grows.
#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/Circle.h"
#include "game/FindFirst.h"
#include "game/GameManager.h"
#include "support/PerObject.h"

namespace {

using Zelvo::Wibblo::Circle;
using Zelvo::Wibblo::GameManager;

// The game scene in play with `segments` circles joined to the chain.
void PlayWithChain(engine::World& world, int segments) {
    world.LoadSceneNow("Game");
    world.Frame(1.0 / 60.0);
    GameManager& gm = *Zelvo::Wibblo::FindFirst<GameManager>();
    gm.OnClickedStart();
    for (int i = 0; i < segments; ++i) {
        Circle* c = gm.InstantiateCircle();
        c->isOnSnake = true;
        c->circleToFollow = gm.GetLastFollow();
        c->transform().position({0.001f * static_cast<float>(i), 0, 0});
        gm.listCirles.emplace_back(c);
    }
    world.Frame(1.0 / 60.0);
}

void BM_ReloadWithChain(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    engine::WorldConfig config;
    config.assetsDir = WIBBLO_ASSETS_DIR;
    engine::World world(std::move(config));
    const auto segments = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        PlayWithChain(world, segments);
        state.ResumeTiming();
        world.LoadSceneNow("Game");
    }
    bench::ReportPerObject(state, segments, "per segment");
}
BENCHMARK(BM_ReloadWithChain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
