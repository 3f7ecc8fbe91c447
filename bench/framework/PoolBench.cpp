// Handing out and taking back pooled objects: a Pop and a Push per object from a warm pool
// (no copies made), and what they allocate.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/resources/PoolManager.h"
#include "support/AllocationCounter.h"

namespace {

using VeyraEngine::ResourceManagement::PoolManager;

// Argument: objects handed out and taken back per iteration.
void BM_PoolPopPush(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    engine::World world;
    engine::GameObject* bullet = engine::GameObject::Create("Bullet");
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<engine::GameObject*> out(n);
    // Warm: the pool holds n copies, so the measured pops create nothing.
    for (std::size_t i = 0; i < n; ++i) out[i] = PoolManager::Pop(bullet);
    for (engine::GameObject* go : out) PoolManager::Push(go);
    bench::MeasureSteps(
        state,
        [&] {
            for (std::size_t i = 0; i < n; ++i) out[i] = PoolManager::Pop(bullet);
            for (engine::GameObject* go : out) PoolManager::Push(go);
        },
        "allocs/iteration");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}
BENCHMARK(BM_PoolPopPush)->Arg(1)->Arg(100)->Unit(benchmark::kNanosecond);

}  // namespace
