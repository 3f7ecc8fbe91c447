#pragma once
// The value types the runner animates: float, int, the three vectors, quaternion, colour,
// rectangle and rectangle offset. DoubleColor eases but is not among them.
#include <typeindex>
#include <unordered_set>

namespace VeyraEngine::Interpolations {

using TypeSet = std::unordered_set<std::type_index>;

// Filled once, on first use.
const TypeSet& SupportedInterpolationTypes();

}  // namespace VeyraEngine::Interpolations
