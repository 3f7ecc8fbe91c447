// Canvas groups: alpha multiplied down the tree, inherited switches, overshoot clamped.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

// Checks how nested canvas groups combine, both as StateAt reports it for an object and as it
// appears in the drawn output. Each test builds a chain of objects, puts groups on some of them
// and reads the result at the innermost one. Alphas multiply down the chain, and a switch turned
// off above stays off below.
class CanvasGroupTest : public ui_test::UiTest {
protected:
    engine::CanvasGroup* Group(engine::GameObject* go, float alpha) {
        auto* g = go->AddComponent<engine::CanvasGroup>();
        g->alpha(alpha);
        return g;
    }

    // The alpha of the first quad drawn, or -1 when nothing is drawn.
    float DrawnAlpha() {
        engine::DrawList list;
        list.Begin(540, 960, engine::Color::clear());
        ui().DrawInto(list);
        return list.commands().empty() ? -1.0f : list.commands().front().colorA.a;
    }
};

TEST_F(CanvasGroupTest, AlphaMultipliesDownTheTree) {
    engine::GameObject* canvas = MakeCanvas();
    engine::GameObject* menu = Make("menu", canvas);
    engine::GameObject* panel = Make("panel", menu);
    engine::GameObject* row = Make("row", panel);
    engine::GameObject* icon = Make("icon", row);
    Group(menu, 0.5f);
    Group(panel, 0.25f)->enabled(false);  // a switched-off group counts for nothing
    Group(row, 0.8f);
    auto* image = icon->AddComponent<engine::Image>();
    image->color({1, 1, 1, 0.5f});

    // 0.5 * 0.8 = 0.4. The disabled panel group would have brought it down to 0.1.
    EXPECT_FLOAT_EQ(engine::CanvasGroup::StateAt(*icon).alpha, 0.4f);
    EXPECT_FLOAT_EQ(DrawnAlpha(), 0.2f) << "the image's own alpha times its groups'";

    menu->GetComponent<engine::CanvasGroup>()->alpha(0);
    EXPECT_FLOAT_EQ(DrawnAlpha(), -1.0f) << "a group faded out hides everything below it";

    // Back to 1, since a group at 0 would leave nothing to tell the next step apart.
    menu->GetComponent<engine::CanvasGroup>()->alpha(1);
    Group(icon, 0.9f)->ignoreParentGroups(true);
    EXPECT_FLOAT_EQ(engine::CanvasGroup::StateAt(*icon).alpha, 0.9f);
    // Only the icon's own group counts now: 0.9 * 0.5 = 0.45. The row's 0.8 is left out.
    EXPECT_FLOAT_EQ(DrawnAlpha(), 0.45f);
}

TEST_F(CanvasGroupTest, SwitchesAreInheritedAndOvershootIsClamped) {
    engine::GameObject* canvas = MakeCanvas();
    engine::GameObject* outer = Make("outer", canvas);
    engine::GameObject* inner = Make("inner", outer);
    auto* o = Group(outer, 1.4f);
    auto* i = Group(inner, 0.5f);
    // Clamped to 1, the outer group leaves 0.5 as it is. Unclamped, 1.4 * 0.5 would give 0.7.
    EXPECT_FLOAT_EQ(engine::CanvasGroup::StateAt(*inner).alpha, 0.5f) << "an overshooting tween adds no light";

    o->interactable(false);
    // Turning the inner switch on does not undo one that is off above it. Here the outer group
    // still blocks raycasts, so only interactable is lost.
    i->blocksRaycasts(true);
    const auto state = engine::CanvasGroup::StateAt(*inner);
    EXPECT_FALSE(state.interactable);
    EXPECT_TRUE(state.blocksRaycasts);
    o->blocksRaycasts(false);
    EXPECT_FALSE(engine::CanvasGroup::StateAt(*inner).blocksRaycasts);
}

}  // namespace
