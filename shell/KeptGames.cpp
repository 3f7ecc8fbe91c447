/*
 * Finds the KeptGames system of whichever world is current at the call.
 */
#include "shell/KeptGames.h"

#include "engine/core/World.h"

namespace Zelvo::Plus {

KeptGames& KeptGames::Current() { return engine::World::Current().GetSystem<KeptGames>(); }

}  // namespace Zelvo::Plus
