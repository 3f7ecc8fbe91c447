#pragma once
// Turns the progress of one pass into a value between two ends, for the value types the
// interpolations animate. Every curve but Custom gives exactly `from` at time <= 0 and exactly
// `to` at time >= 1; all arithmetic is 32-bit float so results match on every platform.
#include <type_traits>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/interpolations/DoubleColor.h"
#include "framework/interpolations/EaseTypes.h"
#include "framework/interpolations/RotationModes.h"

namespace VeyraEngine::Interpolations {

class Easing {
public:
    // `time` is elapsed / duration of the current pass (may pass 1 on the last step). `motion` is
    // read only for Custom, `rotationMode` only for quaternions. A type easing has no rule for
    // gives T's default value.
    template <class T>
    static T Ease(EaseTypes type, T from, T to, float time, const engine::AnimationCurve* motion = nullptr,
                  RotationModes rotationMode = RotationModes::Around360);

private:
    // Linear and the quad and cubic families for 0 < time < 1, with the same arithmetic as the
    // table behind the other curves; false for the rest.
    static bool EaseCommon(EaseTypes type, float from, float to, float time, float& value);
    static float Ease(EaseTypes type, float from, float to, float time, const engine::AnimationCurve* motion);
    static int Ease(EaseTypes type, int from, int to, float time, const engine::AnimationCurve* motion);
    static engine::Vector2 Ease(EaseTypes type, engine::Vector2 from, engine::Vector2 to, float time,
                                const engine::AnimationCurve* motion);
    static engine::Vector3 Ease(EaseTypes type, engine::Vector3 from, engine::Vector3 to, float time,
                                const engine::AnimationCurve* motion);
    static engine::Vector4 Ease(EaseTypes type, engine::Vector4 from, engine::Vector4 to, float time,
                                const engine::AnimationCurve* motion);
    static engine::Quaternion Ease(EaseTypes type, engine::Quaternion from, engine::Quaternion to, float time,
                                   const engine::AnimationCurve* motion, RotationModes mode);
    static engine::Color Ease(EaseTypes type, engine::Color from, engine::Color to, float time,
                              const engine::AnimationCurve* motion);
    static engine::Rect Ease(EaseTypes type, engine::Rect from, engine::Rect to, float time,
                             const engine::AnimationCurve* motion);
};

inline bool Easing::EaseCommon(EaseTypes type, float from, float to, float time, float& value) {
    const float change = to - from;
    const float half = change * 0.5f;
    switch (type) {
        case EaseTypes::Linear:
            value = from + time * change;
            return true;
        case EaseTypes::QuadIn:
            value = from + time * time * change;
            return true;
        case EaseTypes::CubicIn:
            value = from + time * time * time * change;
            return true;
        case EaseTypes::QuadOut: {
            const float u = 1.0f - time;
            value = (from + change) - u * u * change;
            return true;
        }
        case EaseTypes::CubicOut: {
            const float u = 1.0f - time;
            value = (from + change) - u * u * u * change;
            return true;
        }
        case EaseTypes::QuadInOut:
        case EaseTypes::CubicInOut: {
            const bool quad = type == EaseTypes::QuadInOut;
            if (time < 0.5f) {
                const float u = 2 * time;
                value = from + (quad ? u * u : u * u * u) * half;
                return true;
            }
            const float x = 2 * time - 1.0f;
            if (x <= 0) {
                value = from + half;
                return true;
            }
            const float u = 1.0f - x;
            value = ((from + half) + half) - (quad ? u * u : u * u * u) * half;
            return true;
        }
        default:
            return false;
    }
}

template <class T>
T Easing::Ease(EaseTypes type, T from, T to, float time, const engine::AnimationCurve* motion,
               RotationModes rotationMode) {
    if constexpr (std::is_same_v<T, float>) {
        // The common curves inline inside a pass: the runner eases every running float every frame.
        if (time > 0.0f && time < 1.0f) {
            float value;
            if (EaseCommon(type, from, to, time, value)) return value;
        }
    }
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, engine::Vector2> ||
                  std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Vector4> ||
                  std::is_same_v<T, engine::Color> || std::is_same_v<T, engine::Rect>) {
        return Ease(type, from, to, time, motion);
    } else if constexpr (std::is_same_v<T, engine::Quaternion>) {
        return Ease(type, from, to, time, motion, rotationMode);
    } else if constexpr (std::is_same_v<T, DoubleColor>) {
        DoubleColor result = from;
        result.first = Ease(type, from.first, to.first, time, motion);
        result.second = Ease(type, from.second, to.second, time, motion);
        return result;
    } else {
        (void)type, (void)from, (void)to, (void)time, (void)motion, (void)rotationMode;
        return T{};
    }
}

}  // namespace VeyraEngine::Interpolations
