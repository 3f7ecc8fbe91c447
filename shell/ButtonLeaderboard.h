#pragma once
// A leaderboard button for builds without a leaderboard service: a press only says so in the log.
#include "engine/core/MonoBehaviour.h"

class ButtonLeaderboard : public engine::MonoBehaviour {
public:
    void OnClickedOpenLeaderboard();
};
