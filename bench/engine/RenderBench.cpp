// Drawing: an offscreen frame of 1,000 circles and 1,000 lines, like a long snake; the window
// backend's triangles for the same list; and the per-frame cost of filling the draw list.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/backends/render_none/NullBackend.h"
#include "engine/backends/render_offscreen/OffscreenBackend.h"
#include "engine/backends/render_window/WindowBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "support/AllocationCounter.h"

namespace {

// A world with a camera, `count` circles on a spiral, each joined to the one before by a line,
// and a score label.
std::unique_ptr<engine::World> SnakeWorld(int count) {
    engine::Debug::SetConsoleOutput(false);
    engine::Screen::SetSize(540, 960);
    engine::WorldConfig config;
    config.assetsDir = WIBBLO_ASSETS_DIR;
    auto world = std::make_unique<engine::World>(std::move(config));
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag("MainCamera");
    cam->transform().position({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize(5);
    auto circle = engine::Resources::Load<engine::Sprite>("sprites/circle");
    engine::Vector3 previous{};
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(i) * 0.05f, r = 0.5f + static_cast<float>(i) * 0.004f;
        const engine::Vector3 p{std::cos(a) * r, std::sin(a) * r, 0};
        auto* go = engine::GameObject::Create("circle");
        go->transform().position(p);
        go->transform().localScale({0.5f, 0.5f, 0});
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->sprite(circle);
        sprite->color({1, 1, 1, 1});
        auto* line = go->AddComponent<engine::LineRenderer>();
        line->SetPosition(0, p);
        line->SetPosition(1, i ? previous : p);
        line->startWidth(0.1f);
        line->endWidth(0.1f);
        previous = p;
    }
    auto* label = engine::GameObject::Create("score");
    label->transform().position({0, 4, 0});
    label->AddComponent<engine::TextMesh>()->text("Score 123");
    return world;
}

void BM_OffscreenFrameOfCirclesAndLines(benchmark::State& state) {
    auto world = SnakeWorld(static_cast<int>(state.range(0)));
    world->GetSystem<engine::RenderSystem>().SetBackend(std::make_unique<engine::OffscreenBackend>());
    for (int i = 0; i < 3; ++i) world->Frame(1.0 / 60.0);
    bench::MeasureSteps(state, [&] { world->Frame(1.0 / 60.0); });
}
BENCHMARK(BM_OffscreenFrameOfCirclesAndLines)->Arg(1000)->Unit(benchmark::kMillisecond);

// The world's part alone: sorting the renderers and filling the list, no pixels.
void BM_FillDrawList(benchmark::State& state) {
    auto world = SnakeWorld(static_cast<int>(state.range(0)));
    world->GetSystem<engine::RenderSystem>().SetBackend(std::make_unique<engine::NullBackend>());
    for (int i = 0; i < 3; ++i) world->Frame(1.0 / 60.0);
    bench::MeasureSteps(state, [&] { world->Frame(1.0 / 60.0); });
}
BENCHMARK(BM_FillDrawList)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same list through the window backend (SDL's software renderer when there is no GPU).
void BM_WindowFrameOfCirclesAndLines(benchmark::State& state) {
    auto world = SnakeWorld(static_cast<int>(state.range(0)));
    engine::WindowOptions options;
    options.vsync = false;
    auto window = engine::WindowBackend::Create(options);
    if (!window) {
        state.SkipWithError("no video driver");
        return;
    }
    engine::WindowBackend* backend = window.get();
    world->GetSystem<engine::RenderSystem>().SetBackend(std::move(window));
    for (int i = 0; i < 3; ++i) world->Frame(1.0 / 60.0);
    const engine::DrawList& list = world->GetSystem<engine::RenderSystem>().drawList();
    for (auto _ : state) backend->Draw(list);
    state.SetLabel(backend->rendererName());
}
BENCHMARK(BM_WindowFrameOfCirclesAndLines)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
