#pragma once
// A button that plays a kept game again: a score row's (ScoresPanel shows it with its row) or the
// last game's, offered on the menu after a game over. It is shown only while that game's replay
// is kept and whole, so a score from before replays, or a damaged file, offers nothing.
#include "engine/core/MonoBehaviour.h"

namespace Zelvo::Plus {

class WatchButton : public engine::MonoBehaviour {
public:
    int row = -1;  // scene-set: the score book's row, best first; -1: the last game

    // Shown when the game is kept (and, for a row, when the row holds a score).
    void Refresh(bool rowFilled = true);
    // The button's click.
    void Watch();

    void Start() override;
};

}  // namespace Zelvo::Plus
