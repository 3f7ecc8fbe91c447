#pragma once
// Makes the rate panel's automatic request once per finished game. A game ends by reloading the
// level, so the request is made when the reloaded level starts: a panel shown during the ending
// would vanish with the reload a moment later. In this app only a game over reloads the level.
#include "engine/core/MonoBehaviour.h"

namespace Zelvo::Plus {

class RateUsOnGameOver : public engine::MonoBehaviour {
public:
    // Starts counting level ends in this world (the count outlives the scene).
    void Awake() override;
    // In the first frame, after every start-up hid its panels: one request when a level ended
    // since the last request, unless a game has started (then the next level asks).
    void Update() override;

private:
    bool checked_ = false;
};

}  // namespace Zelvo::Plus
