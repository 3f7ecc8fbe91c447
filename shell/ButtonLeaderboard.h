#pragma once
// A leaderboard button for builds without a leaderboard service: a press says so in the log and
// opens the panel of the player's own best scores.
#include "engine/core/MonoBehaviour.h"

class ButtonLeaderboard : public engine::MonoBehaviour {
public:
    void OnClickedOpenLeaderboard();
};
