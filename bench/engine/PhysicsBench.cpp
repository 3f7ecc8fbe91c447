// Line casts against many colliders, and the fixed step with moving trigger circles, with the heap
// allocations each makes once steady (Box2D's own included).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/AllocationCounter.h"

namespace {

struct Counter : engine::MonoBehaviour {
    int touches = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++touches; }
};
const bool kRegistered =
    engine::RegisterComponent<Counter, engine::MonoBehaviour>("Bench.Counter", "Bench", [](auto&) {});

constexpr int kColliders = 1000;
constexpr int kGrid = 32;  // about 1,000 circles on a 32 x 32 grid, one unit apart

// Trigger circles of radius 0.25 on a grid; every fourth has a kinematic body, as the chain does.
std::vector<engine::Transform*> FillGrid() {
    std::vector<engine::Transform*> out;
    for (int i = 0; i < kColliders; ++i) {
        auto* go = engine::GameObject::Create("c");
        go->transform().position({static_cast<float>(i % kGrid), static_cast<float>(i / kGrid), 0});
        go->transform().localScale({0.5f, 0.5f, 0});
        auto* c = go->AddComponent<engine::CircleCollider2D>();
        c->isTrigger(true);
        if (i % 4 == 0) go->AddComponent<engine::Rigidbody2D>()->bodyType(engine::RigidbodyType2D::Kinematic);
        out.push_back(&go->transform());
    }
    return out;
}

// 1,000 casts of length 3 across the grid, between the circles' rows and through them.
struct Segments {
    std::vector<engine::Vector2> from, to;
    Segments() {
        for (int i = 0; i < 1000; ++i) {
            const float x = static_cast<float>(i % 29) + 0.37f;
            const float y = static_cast<float>((i * 7) % 31) + (i % 3 == 0 ? 0.0f : 0.5f);
            const float angle = static_cast<float>(i) * 0.61f;
            from.push_back({x, y});
            to.push_back({x + 3 * std::cos(angle), y + 3 * std::sin(angle)});
        }
    }
};

// state.range(0): 0 = nothing moves between casts; 1 = one circle moves before every cast, so
// every cast must first bring Box2D up to date with all transforms.
void BM_Linecast1000Against1000Colliders(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    engine::World world;
    const auto transforms = FillGrid();
    const Segments segments;
    const bool moveBetweenCasts = state.range(0) != 0;
    for (int i = 0; i < 5; ++i) world.Frame(1.0 / 60.0);
    int hits = 0;
    std::size_t allocations = 0, batches = 0;
    float wiggle = 0;
    for (auto _ : state) {
        const std::size_t before = bench::AllocationCount();
        for (std::size_t i = 0; i < segments.from.size(); ++i) {
            if (moveBetweenCasts) {
                wiggle = wiggle > 0 ? -0.01f : 0.01f;
                engine::Transform& t = *transforms[i % transforms.size()];
                engine::Vector3 p = t.position();
                t.position({p.x + wiggle, p.y, 0});
            }
            if (engine::Physics2D::Linecast(segments.from[i], segments.to[i])) ++hits;
        }
        allocations += bench::AllocationCount() - before;
        ++batches;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits/1000"] = static_cast<double>(hits) / static_cast<double>(batches);
    state.counters["allocs/1000 casts"] = static_cast<double>(allocations) / static_cast<double>(batches);
}
BENCHMARK(BM_Linecast1000Against1000Colliders)->ArgName("move")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One fixed step with 1,000 colliders of which a quarter have bodies and move every step in small
// circles, so that trigger contacts keep starting and ending.
void BM_FixedStepWithMovingTriggers(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    engine::World world;
    const auto transforms = FillGrid();
    for (int i = 0; i < kColliders; i += 4)
        transforms[static_cast<std::size_t>(i)]->gameObject().AddComponent<Counter>();
    auto& physics = world.GetSystem<engine::Physics2D>();
    int step = 0;
    auto move = [&] {
        ++step;
        const float a = static_cast<float>(step) * 0.3f;
        for (int i = 0; i < kColliders; i += 4) {
            engine::Transform& t = *transforms[static_cast<std::size_t>(i)];
            const float x = static_cast<float>(i % kGrid) + 0.7f * std::cos(a + static_cast<float>(i));
            const float y = static_cast<float>(i / kGrid) + 0.7f * std::sin(a + static_cast<float>(i));
            t.position({x, y, 0});
        }
    };
    for (int i = 0; i < 200; ++i) {  // warm up: Box2D's pools and our lists reach their size
        move();
        physics.FixedStep(world, engine::Clock::defaultFixedDeltaTime);
    }
    std::size_t allocations = 0, steps = 0;
    for (auto _ : state) {
        move();
        const std::size_t before = bench::AllocationCount();
        physics.FixedStep(world, engine::Clock::defaultFixedDeltaTime);
        allocations += bench::AllocationCount() - before;
        ++steps;
    }
    int touches = 0;
    for (int i = 0; i < kColliders; i += 4)
        touches += transforms[static_cast<std::size_t>(i)]->gameObject().GetComponent<Counter>()->touches;
    state.counters["touches/step"] = static_cast<double>(touches) / static_cast<double>(steps + 200);
    state.counters["allocs/step"] = static_cast<double>(allocations) / static_cast<double>(steps);
}
BENCHMARK(BM_FixedStepWithMovingTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace
