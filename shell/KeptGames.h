#pragma once
// The finished games that can be watched again, as the shell's watch buttons see them: the app
// that keeps replays answers whether one is kept and takes the wish to watch it. A world nobody
// set up (a watched replay's own) keeps none, so it shows no watch button.
#include <cstddef>
#include <functional>

#include "engine/core/WorldSystem.h"

namespace Zelvo::Plus {

class KeptGames final : public engine::WorldSystem {
public:
    // A row of the score book (ScoreBook::Top(), best first), or the last game played.
    struct Game {
        bool last = false;
        std::size_t row = 0;
    };
    struct Keeper {
        std::function<bool(Game)> has;    // its replay is kept and whole
        std::function<void(Game)> watch;  // watch it, once the frame is over
    };

    // The running world's.
    static KeptGames& Current();

    void Use(Keeper keeper) { keeper_ = std::move(keeper); }
    bool Has(Game game) const { return keeper_.has && keeper_.has(game); }
    // Nothing when the game is not kept.
    void Watch(Game game) {
        if (Has(game) && keeper_.watch) keeper_.watch(game);
    }

private:
    Keeper keeper_;
};

}  // namespace Zelvo::Plus
