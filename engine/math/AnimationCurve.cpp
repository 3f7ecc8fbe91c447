/*
 * Evaluation finds the two keys around a time by binary search and blends between them with a
 * cubic, so it depends on the keys being sorted. The constructors sort once and AddKey inserts at
 * the right place, while removal cannot disturb the order. Keys that share a time keep the order
 * they were given in, which allows an instant jump.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Cubic Hermite on one segment; a non-finite tangent makes the segment a step (hold the left value).
float HermiteSegment(const Keyframe& k0, const Keyframe& k1, float time) {
    const float span = k1.time - k0.time;
    // Guards the division by span below; the negated test also catches a NaN span.
    if (!(span > 0)) return k1.value;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span rescales them to s, which runs from 0 to 1.
    // Halfway, s = 0.5 gives the weights 0.5, 0.125, 0.5 and -0.125.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : mKeys(std::move(keys)) {
    std::stable_sort(mKeys.begin(), mKeys.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero. With slope 0 the curve is a jump: v0 up to and at that
    // time, v1 after it.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve{{t0, v0, 0, slope}, {t1, v1, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

float AnimationCurve::Evaluate(float time) const {
    if (mKeys.empty()) return 0.0f;
    // NaN compares false everywhere: treat it as before the first key.
    if (!(time > mKeys.front().time)) return mKeys.front().value;
    if (time >= mKeys.back().time) return mKeys.back().value;
    // The checks above leave time strictly between the first and last keys, so next is neither
    // begin() nor end() and next - 1 exists. With keys at 0, 1, 1, 2 and time 1, the segment
    // starts at the second key at 1.
    const auto next = std::upper_bound(mKeys.begin(), mKeys.end(), Keyframe{time, 0, 0, 0}, EarlierKey);
    return HermiteSegment(*(next - 1), *next, time);
}

std::size_t AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::upper_bound(mKeys.begin(), mKeys.end(), key, EarlierKey);
    const auto inserted = mKeys.insert(at, key);  // may reallocate: take begin() after it
    return static_cast<std::size_t>(inserted - mKeys.begin());
}

void AnimationCurve::RemoveKey(std::size_t index) {
    if (index < mKeys.size()) mKeys.erase(mKeys.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace engine
