#pragma once
// Where a replay to watch comes from: a file, or a link (or its fragment)
// carrying one.
#include <string>

#include "app/Replay.h"

namespace wibblo {

// `source` is read as a file when one is there, else as a link; the result says
// why nothing came.
DecodedReplay LoadReplay(const std::string& source);
// A short English reason for a log or a terminal.
std::string DescribeFault(const DecodedReplay& decoded);
// What the player is told when a replay cannot be played, in the game's language.
std::string FaultForPlayer(ReplayFault fault);

}  // namespace wibblo
