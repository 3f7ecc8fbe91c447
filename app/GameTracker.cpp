/*
 * Compares each frame's phase with the last one seen and records the score when play turns to
 * ending.
 */
#include "app/GameTracker.h"

#include <cstdio>

namespace wibblo {

void GameTracker::Update(const GameView& game) {
    if (!game.found) return;
    if (phase_ == GamePhase::Playing && game.phase == GamePhase::Ending) {
        // Stored before printing, so finished() already counts this game and the first prints as
        // 1.
        scores_.push_back(game.point);
        if (print_) {
            std::printf("game %d: %d point%s\n", finished(), game.point, game.point == 1 ? "" : "s");
            std::fflush(stdout);
        }
    }
    framesInPhase_ = game.phase == phase_ ? framesInPhase_ + 1 : 1;
    phase_ = game.phase;
}

}  // namespace wibblo
