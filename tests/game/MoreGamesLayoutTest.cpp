// The more-games panel at any window shape: its title, list and buttons inside the card and apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "shell/MoreGameManager.h"

namespace {

using game_test::GameScene;

// A part of the more-games panel (the menu has a "Title" too).
engine::Rect BoxOf(const std::string& name) {
    // Searched from the panel's own transform, so the menu's part of the same name is not taken.
    engine::Transform* part = Zelvo::Plus::MoreGameManager::Instance->MoreGameUI->transform().Find(name);
    EXPECT_TRUE(part) << name;
    // EXPECT_TRUE does not leave the function; the empty box keeps a missing part from being
    // dereferenced, and the test goes on to the others.
    if (!part) return {};
    return part->GetComponent<engine::RectTransform>()->ScreenRect();
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Half a pixel of shared edge is forgiven: with one box ending at 100, a neighbour from 99.6
    // is apart, one from 99 overlaps if they also meet in height.
    return a.x + 0.5f < b.xMax() && b.x + 0.5f < a.xMax() && a.y + 0.5f < b.yMax() && b.y + 0.5f < a.yMax();
}
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    // The same half pixel is allowed outwards: with the card's edge at 0, a part at -0.4 is inside
    // and one at -0.6 is not.
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMax() <= outer.yMax() + 0.5f;
}

TEST(MoreGamesLayout, ThePartsStayInTheCardAndApartAtEveryShape) {
    struct Shape {
        int width, height;
    };
    for (const Shape shape : {Shape{540, 960}, Shape{200, 800}, Shape{1280, 720}, Shape{2560, 600}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        GameScene s;
        // Must follow the fixture's constructor, which resets the screen and would undo the size.
        engine::Screen::SetSize(shape.width, shape.height);
        Zelvo::Plus::MoreGameManager::Instance->ShowMoreGamesUI();
        s.Step(2);
        const engine::Rect card = BoxOf("Card");
        const std::vector<std::string> parts = {"Title",        "List",       "CloseButton",
                                                "FollowButton", "NewsButton", "WebsiteButton"};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const engine::Rect a = BoxOf(parts[i]);
            EXPECT_TRUE(Inside(a, card)) << parts[i];
            // Starting after `i` compares each pair once: 15 pairs for the six parts.
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(Overlap(a, BoxOf(parts[j]))) << parts[i] << " and " << parts[j];
        }
    }
}

}  // namespace
