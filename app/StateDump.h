#pragma once
// The --state-out file: the game as it stands at the end of a run (frame, phase, score, chain,
// loose circles, finished games and their scores, the texts shown, the buttons' places, the boxes
// drawn over the UI, the screen's size and density, every stored setting).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/GameProbe.h"
#include "app/GameTracker.h"

namespace engine {
class World;
}

namespace wibblo {

nlohmann::json DumpState(engine::World& world, const GameView& game, long frame, const GameTracker& games);
// Written whole or not at all (a temporary file renamed over it); the reason on failure.
bool WriteState(const std::string& file, const nlohmann::json& state, std::string& error);

}  // namespace wibblo
