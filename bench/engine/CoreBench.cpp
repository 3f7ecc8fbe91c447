// One frame of the engine loop with many idle components and running frame tasks.
#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "support/AllocationCounter.h"

namespace {

// Fills a world with objects that each carry a component with no code of its own and one running
// an endless frame task, then times whole world frames. Both component types are registered during
// static initialisation, before a benchmark can add them.
struct Idle : engine::MonoBehaviour {};

struct Looper : engine::MonoBehaviour {
    int ticks = 0;
    engine::FrameTask Loop() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame{};
            // The wait is shorter than one 1/60 s frame step (about 0.0167 s), so the tasks keep
            // waking instead of sleeping through long stretches of the measurement.
            co_await engine::WaitForSeconds{0.01f};
        }
    }
};

const bool kRegistered = [] {
    engine::RegisterComponent<Idle, engine::MonoBehaviour>("Bench.Idle", "Bench", [](auto&) {});
    engine::RegisterComponent<Looper, engine::MonoBehaviour>("Bench.Looper", "Bench", [](auto&) {});
    return true;
}();

void BM_FrameWithIdleComponentsAndTasks(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    engine::World world;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* go = engine::GameObject::Create("o");
        go->AddComponent<Idle>();
        auto* looper = go->AddComponent<Looper>();
        looper->StartCoroutine(looper->Loop());
    }
    // Ten unmeasured frames take the tasks past their first waits.
    for (int i = 0; i < 10; ++i) world.Frame(1.0 / 60.0);
    bench::MeasureSteps(state, [&] { world.Frame(1.0 / 60.0); });
}
BENCHMARK(BM_FrameWithIdleComponentsAndTasks)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
