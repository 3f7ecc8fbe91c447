#pragma once
// What happens between the passes of a repeating interpolation.
#include <cstdint>

namespace VeyraEngine::Interpolations {

enum class LoopTypes : std::int32_t {
    Restart = 0,  // every pass runs from the start value to the end value
    Reverse = 1,  // start and end swap after each pass
};

}  // namespace VeyraEngine::Interpolations
