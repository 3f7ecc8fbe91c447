#pragma once
// One run of the game: builds the world, picks the backends, runs the loop, writes the outputs.
#include "app/Options.h"

namespace wibblo {

int RunSession(const Options& options);

}  // namespace wibblo
