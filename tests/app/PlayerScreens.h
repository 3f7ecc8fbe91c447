#pragma once
// The screens a player meets in the real game scene, each opened on the menu and closed again:
// the tests that look at every screen (text fit, point sizes) walk the same list.
#include <functional>
#include <vector>

#include "game/GameScene.h"

namespace app_tests {

struct Screen {
    const char* name;
    std::function<void(game_test::GameScene&)> open, close;
};

// The menu, the hint, the panels and the toasts.
std::vector<Screen> Screens();
// The score list, empty, full, and full with a watch button on every row, and the new-best moment.
std::vector<Screen> ScoreScreens();

}  // namespace app_tests
