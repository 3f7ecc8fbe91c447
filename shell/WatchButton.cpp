/*
 * Shows a button only while KeptGames has its game, and plays that game on a click. Refresh and
 * Watch both turn the row into a game through GameOf, so the game checked is the game played.
 */
#include "shell/WatchButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/Register.h"
#include "shell/KeptGames.h"

namespace Zelvo::Plus {

namespace {
const bool registered =
    engine::RegisterComponent<WatchButton, engine::MonoBehaviour>("Zelvo.Plus.WatchButton", "Zelvo.Plus", [](auto& t) {
        t.Field("row", &WatchButton::row);
        t.Method("Watch", &WatchButton::Watch);
    });

// Row -1 gives {true, 0} and row 2 gives {false, 2}. The sign is tested before the cast, which
// would turn -1 into a huge index.
KeptGames::Game GameOf(int row) {
    return row < 0 ? KeptGames::Game{true, 0} : KeptGames::Game{false, static_cast<std::size_t>(row)};
}
}  // namespace

void WatchButton::Start() {
    // A row's button follows its panel, which refreshes it as it shows.
    if (row < 0) Refresh();
}

void WatchButton::Refresh(bool rowFilled) {
    gameObject().SetActive(rowFilled && KeptGames::Current().Has(GameOf(row)));
}

void WatchButton::Watch() { KeptGames::Current().Watch(GameOf(row)); }

}  // namespace Zelvo::Plus
