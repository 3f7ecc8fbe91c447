/*
 * Lets the header's Shuffle template draw indices without including the engine's generator.
 */
#include "framework/core/ListExtensions.h"

#include "engine/core/Random.h"

namespace VeyraEngine::Extensions::detail {

int RandomIndex(int from, int to) { return engine::Random::Range(from, to); }

}  // namespace VeyraEngine::Extensions::detail
