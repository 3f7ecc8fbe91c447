#pragma once
// A keyframed float function of time: cubic Hermite between keys, held flat outside them.
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: slow start and slow finish.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // No keys gives 0; before the first key its value, after the last key its value.
    float Evaluate(float time) const;

    // Inserts the key in time order and returns its index; keys at equal times keep insertion order.
    std::size_t AddKey(Keyframe key);
    std::size_t AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    void RemoveKey(std::size_t index);

    std::size_t length() const { return mKeys.size(); }
    const std::vector<Keyframe>& keys() const { return mKeys; }

private:
    std::vector<Keyframe> mKeys;  // sorted by time
};

}  // namespace engine
