#pragma once
// A chain of straight segments, sampled by a fraction in [0, 1] either of its length (constant
// speed: paths) or of its point count (equal time per segment: shakes and punches).
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Polyline {
public:
    // Replaces the points, keeping the storage (tween records reuse their polylines).
    void Assign(Vector3 first, std::span<const Vector3> rest);
    void Clear();
    std::vector<Vector3>& points() { return points_; }
    const std::vector<Vector3>& points() const { return points_; }
    // Call after changing points() directly.
    void Measure();

    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // Fractions outside [0, 1] hold at the ends; 0 and 1 give the first and last point exactly.
    Vector3 AtLength(float fraction) const;
    Vector3 AtPointIndex(float fraction) const;

private:
    std::vector<Vector3> points_;
    std::vector<float> lengths_;  // lengths_[i]: distance along the chain from point 0 to point i
};

}  // namespace engine
