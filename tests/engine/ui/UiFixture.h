/*
 * Base fixture for the UI tests. A test makes a canvas, hangs elements below it with Make, then
 * either reads their rects or sends pointer events through the UI system. Layout's defaults give a
 * 100x100 element centred in its parent, so a test spells out only what it needs.
 */
#pragma once
// A test world with a 540x960 screen and helpers that build UI elements in code.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"

namespace ui_test {

struct Layout {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 size{100, 100};
    engine::Vector2 position{0, 0};
};

class UiTest : public ::testing::Test {
public:
    // The screen size is static state shared between tests, so the destructor puts it back. The
    // world is a member and is therefore built before this body runs, and destroyed after the
    // reset.
    UiTest() { engine::Screen::SetSize(540, 960); }
    ~UiTest() override { engine::Screen::Reset(); }

    engine::UiSystem& ui() { return tw.world().GetSystem<engine::UiSystem>(); }

    engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::GameObject* go = tw.Create(name);
        go->AddComponent<engine::Canvas>()->sortingOrder(sortingOrder);
        return go;
    }

    // The parent must not be null, because its transform is taken at once. Offsets count y up, so
    // a negative y moves the element down the screen.
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent, const Layout& l = {}) {
        engine::GameObject* go = tw.Create(name, &parent->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin(l.anchorMin);
        rt->anchorMax(l.anchorMax);
        rt->pivot(l.pivot);
        rt->sizeDelta(l.size);
        rt->anchoredPosition(l.position);
        return go;
    }

    static engine::Vector2 Centre(engine::Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    void Tap(engine::Vector2 p) {
        ui().PointerDown(p);
        ui().PointerUp(p);
    }

    testing_support::TestWorld tw;
};

}  // namespace ui_test
