// The UI's share of a frame: laying out and drawing a menu of panels, and hit-testing taps.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/AllocationCounter.h"

namespace {

// Builds a menu as a tree of objects under one canvas, then times two uses of it: filling a draw
// list, and pressing and releasing a pointer across the screen. Both benchmarks create the world
// before the menu and talk to that world's UI system directly, so no world frame runs and the
// figures hold UI work alone.
engine::GameObject* Element(const std::string& name, engine::Transform* parent, engine::Vector2 anchor) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin(anchor);
    rt->anchorMax(anchor);
    rt->sizeDelta({90, 40});
    return go;
}

// `panels` panels, each with a canvas group, a background and ten buttons with a label.
void BuildMenu(int panels) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // The 540 x 960 screen is half of this in both directions, so width and height give the same
    // ratio.
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution({1080, 1920});
    for (int p = 0; p < panels; ++p) {
        // Multiplying by 0.8f first keeps the division in float; p / panels alone would be 0 for
        // every panel. Ten panels get x anchors from 0.1 to 0.82.
        engine::GameObject* panel = Element("panel", &canvas->transform(), {0.1f + 0.8f * p / panels, 0.5f});
        panel->AddComponent<engine::CanvasGroup>()->alpha(0.9f);
        panel->AddComponent<engine::Image>();
        // Each panel adds 21 elements (itself, ten buttons, ten labels), so the arguments 10 and
        // 100 mean 210 and 2,100.
        for (int b = 0; b < 10; ++b) {
            engine::GameObject* button = Element("button", &panel->transform(), {0.5f, 0.1f * b});
            button->AddComponent<engine::Image>()->type(engine::Image::Type::Filled);
            button->AddComponent<engine::Button>();
            Element("label", &button->transform(), {0.5f, 0.5f})->AddComponent<engine::Text>()->text("Play");
        }
    }
}

void BM_UiDrawMenu(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    engine::Screen::SetSize(540, 960);
    engine::World world;
    BuildMenu(static_cast<int>(state.range(0)));
    auto& ui = world.GetSystem<engine::UiSystem>();
    engine::DrawList list;
    // Draws three times unmeasured, so that first-time work stays out of the figures.
    for (int i = 0; i < 3; ++i) {
        list.Begin(540, 960, engine::Color::clear());
        ui.DrawInto(list);
    }
    bench::MeasureSteps(state, [&] {
        list.Begin(540, 960, engine::Color::clear());
        ui.DrawInto(list);
        benchmark::DoNotOptimize(list.commands().data());
    });
    state.counters["commands"] = static_cast<double>(list.commands().size());
}
BENCHMARK(BM_UiDrawMenu)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_UiTap(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    engine::Screen::SetSize(540, 960);
    engine::World world;
    BuildMenu(static_cast<int>(state.range(0)));
    auto& ui = world.GetSystem<engine::UiSystem>();
    float x = 0;
    for (auto _ : state) {
        // Sweeps the tap in steps of 7: 7, 14, up to 546, then back to 0. The height 480 is half
        // the screen, matching the panels' 0.5 anchor.
        x = x > 540 ? 0 : x + 7;
        ui.PointerDown({x, 480});
        benchmark::DoNotOptimize(ui.PointerUp({x, 480}));
    }
}
BENCHMARK(BM_UiTap)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
