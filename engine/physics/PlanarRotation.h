#pragma once
// The turn of a transform about the z axis, the only one 2D physics knows.
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine::detail {

// Radians, from where the rotated x axis points in the plane (q * (1, 0, 0), written out).
inline float PlanarAngle(Quaternion q) {
    const float rightX = 1 - 2 * (q.y * q.y + q.z * q.z);
    const float rightY = 2 * (q.x * q.y + q.w * q.z);
    return std::atan2(rightY, rightX);
}
inline float PlanarAngle(const Transform& t) { return PlanarAngle(t.rotation()); }

// Turns the transform about world z so that its planar angle becomes `radians`; any tilt about x
// or y is kept.
inline void SetPlanarAngle(Transform& t, float radians) {
    const float delta = (radians - PlanarAngle(t)) * Mathf::Rad2Deg;
    if (delta != 0) t.rotation(Quaternion::AngleAxis(delta, {0, 0, 1}) * t.rotation());
}

}  // namespace engine::detail
