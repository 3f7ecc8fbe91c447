#pragma once
// How a quaternion is eased: its four components, or its Euler angles (any value but Fast).
#include <cstdint>

namespace VeyraEngine::Interpolations {

enum class RotationModes : std::int32_t {
    Fast = 0,
    Around360 = 1,
};

}  // namespace VeyraEngine::Interpolations
