#pragma once
// The built-in player: presses start on the menu, then steers the head toward the nearest loose
// circle, turning aside when the way there would cross its own chain (or the trail its tail
// just left, where the next segment will join). It tires: after a while it stops turning aside,
// and later heads through its chain, so every game ends.
#include <array>
#include <cstddef>
#include <vector>

#include "app/GameProbe.h"
#include "engine/input/InputEvent.h"

namespace engine {
class UiSystem;
}

namespace wibblo {

class Autoplay {
public:
    // This frame's input of the player (screen pixels, y up), from the game as it is now. Valid
    // until the next call.
    const std::vector<engine::InputEvent>& EventsFor(const GameView& game, engine::UiSystem& ui);

    static constexpr long kMenuWaitFrames = 45;      // looks at the menu before pressing start
    static constexpr long kCarefulFrames = 45 * 60;  // turns aside for this long in a game
    static constexpr long kGiveUpFrames = 75 * 60;   // then aims at its own chain
    static constexpr std::size_t kTrailFrames = 30;  // how far back the tail's trail counts

    struct Line {
        engine::Vector2 from, to;
    };

private:
    // Where the head should go next, in world units.
    engine::Vector2 Steer(const GameView& game);
    // Fills dangers_.
    void Dangers(const GameView& game);
    void Trail(engine::Vector2 tail);

    GamePhase phase_ = GamePhase::Menu;
    long framesInPhase_ = 0;
    int lastPoint_ = 0;
    long framesSinceEat_ = 0;
    // The tail's latest positions, a ring: the oldest at trailStart_.
    std::array<engine::Vector2, kTrailFrames> tailTrail_{};
    std::size_t trailStart_ = 0, trailCount_ = 0;
    // Kept between frames for their storage.
    std::vector<engine::InputEvent> events_;
    std::vector<Line> dangers_;
};

}  // namespace wibblo
