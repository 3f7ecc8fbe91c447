/*
 * Keeps points with their running distances and turns a fraction into a position between two
 * neighbours. AtLength uses one index for both arrays, so Measure must have run since the points
 * last changed; AtPointIndex needs only the points.
 */
#include "engine/tween/Polyline.h"

#include <algorithm>

namespace engine {

// rest must not view this polyline's own points, which are cleared before it is read.
void Polyline::Assign(Vector3 first, std::span<const Vector3> rest) {
    points_.clear();
    points_.push_back(first);
    points_.insert(points_.end(), rest.begin(), rest.end());
    Measure();
}

void Polyline::Clear() {
    points_.clear();
    lengths_.clear();
}

void Polyline::Measure() {
    lengths_.resize(points_.size());
    float sum = 0.0f;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) sum += Vector3::Distance(points_[i - 1], points_[i]);
        lengths_[i] = sum;
    }
}

Vector3 Polyline::AtLength(float fraction) const {
    if (points_.empty()) return {};
    if (!(fraction > 0.0f)) return points_.front();
    const float total = length();
    if (fraction >= 1.0f || total <= 0.0f) return points_.back();
    // With points at x = 0, 3 and 4, fraction 0.5 is distance 2, two thirds into the first
    // segment: x = 2. AtPointIndex gives x = 3, the middle point.
    const float distance = fraction * total;
    // The first point at or beyond the distance ends the segment we are on.
    const auto end = std::lower_bound(lengths_.begin() + 1, lengths_.end(), distance);
    if (end == lengths_.end()) return points_.back();
    const auto i = static_cast<std::size_t>(end - lengths_.begin());
    const float span = lengths_[i] - lengths_[i - 1];
    const float t = span > 0.0f ? (distance - lengths_[i - 1]) / span : 1.0f;
    return Vector3::LerpUnclamped(points_[i - 1], points_[i], t);
}

Vector3 Polyline::AtPointIndex(float fraction) const {
    if (points_.empty()) return {};
    if (!(fraction > 0.0f)) return points_.front();
    if (fraction >= 1.0f || points_.size() == 1) return points_.back();
    const float position = fraction * static_cast<float>(points_.size() - 1);
    // The cap at size - 2 keeps points_[i + 1] in range.
    const auto i = std::min(static_cast<std::size_t>(position), points_.size() - 2);
    return Vector3::LerpUnclamped(points_[i], points_[i + 1], position - static_cast<float>(i));
}

}  // namespace engine
