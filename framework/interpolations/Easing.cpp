/*
 * Computes eased values between two ends for numbers, vectors, colours, rectangles and rotations.
 * Each public Ease overload first separates Custom, which blends by a factor read from the
 * caller's curve, from the numbered types. Those reach Equation, which splits the type into a base
 * function and one of four shapes and works on one float at a time; compound values pass through
 * it once per component. Times at or beyond 0 and 1 are answered with the end values themselves on
 * the numbered path. The functions keep no state between calls.
 */
#include "framework/interpolations/Easing.h"
#include "engine/math/WholeNumber.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace VeyraEngine::Interpolations {

namespace {

using BaseFunction = float (*)(float time, float duration);

// Base functions: the in-form of each curve as a fraction of the change.
float LinearBase(float x, float d) { return x / d; }
float QuadBase(float x, float d) {
    const float u = x / d;
    return u * u;
}
float CubicBase(float x, float d) {
    const float u = x / d;
    return u * u * u;
}
float QuartBase(float x, float d) {
    const float u = x / d;
    return u * u * u * u;
}
float QuintBase(float x, float d) {
    const float u = x / d;
    return u * u * u * u * u;
}
// A quarter of a cosine wave, 1.5707964 being half of pi: halfway gives 1 - cos(pi / 4), about
// 0.293, and the end gives 1.
float SineBase(float x, float d) { return 1.0f - std::cos((x / d) * 1.5707964f); }
// At x = 0 this is 2^-10, not 0; the shapes answer the start themselves, so a pass still begins
// exactly at its begin value.
float ExpoBase(float x, float d) { return std::exp2(10.0f * (x / d - 1.0f)); }
// Needs x within 0..d, or the square root's argument turns negative and the result is NaN. At u =
// 0.6 it gives 1 - 0.8 = 0.2.
float CircBase(float x, float d) {
    const float u = x / d;
    return 1.0f - std::sqrt(1.0f - u * u);
}

// A sine whose swing grows as u runs from -1 to 0. The shift of a quarter period makes the sine -1
// at x = d, so the curve ends on 1; before that it swings to both sides of 0.
float ElasticBase(float x, float d) {
    const float u = x / d - 1.0f;
    const float period = 0.3f * d;
    const float shift = period * 0.25f;
    return -(std::exp2(10.0f * u) * std::sin((u * d - shift) * 6.2831855f / period));
}

// Runs backwards first: at u = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088. The two
// constants differ by 1, so the curve ends on 1.
float BackBase(float x, float d) {
    const float u = x / d;
    return u * u * (2.70158f * u - 1.70158f);
}

// The bounce-out curve mirrored, so that it is an in-form like the others.
float BounceBase(float x, float d) {
    // v is the fraction of time left. Four arcs of equal steepness meet at 4/11, 8/11 and 10/11.
    // Halfway, v = 0.5 falls in the second arc, k is 0.765625 and the result 0.234375.
    const float v = (d - x) / d;
    float k;
    if (v < 0.36363637f) {
        k = 7.5625f * v * v;
    } else if (v < 0.72727275f) {
        const float w = v - 0.54545456f;
        k = 7.5625f * w * w + 0.75f;
    } else if (v < 0.90909094f) {
        const float w = v - 0.8181818f;
        k = 7.5625f * w * w + 0.9375f;
    } else {
        const float w = v - 0.95454544f;
        k = 7.5625f * w * w + 0.984375f;
    }
    return 1.0f - k;
}

// The four shapes; t time, b begin, c change, d duration.
float In(BaseFunction f, float t, float b, float c, float d) {
    // The ends are answered before f is called, so a t that is not NaN reaches f only strictly
    // between 0 and d, the range the base functions need.
    if (t >= d) return b + c;
    if (t <= 0) return b;
    return b + f(t, d) * c;
}

// The in-form run backwards from the end value. For the quadratic from 0 to 1 at t = 0.25 of 1,
// f(0.75) is 0.5625 and the result 0.4375.
float Out(BaseFunction f, float t, float b, float c, float d) {
    if (t >= d) return b + c;
    if (t <= 0) return b;
    return (b + c) - f(d - t, d) * c;
}

// Each half covers half the change at double speed, so the curve is slow at both ends. Quadratic,
// 0 to 1, t = 0.75: Out at 0.5 starting from 0.5 gives 1 - 0.25 * 0.5 = 0.875.
float InOut(BaseFunction f, float t, float b, float c, float d) {
    if (t >= d) return b + c;
    if (t <= 0) return b;
    const float h = c * 0.5f;
    return t < d * 0.5f ? In(f, 2 * t, b, h, d) : Out(f, 2 * t - d, b + h, h, d);
}

float OutIn(BaseFunction f, float t, float b, float c, float d) {
    if (t >= d) return b + c;
    if (t <= 0) return b;
    const float h = c * 0.5f;
    return t < d * 0.5f ? Out(f, 2 * t, b, h, d) : In(f, 2 * t - d, b + h, h, d);
}

// Must stay in the order of the family blocks in EaseTypes, because Equation indexes it by number.
constexpr BaseFunction kFamilies[] = {QuadBase, CubicBase, QuartBase,   QuintBase, SineBase,
                                      ExpoBase, CircBase,  ElasticBase, BackBase,  BounceBase};

float Equation(EaseTypes type, float from, float to, float time) {
    // from + (to - from) is not always `to` in float arithmetic (0.1 to 0.7, or ends far apart),
    // so the ends are answered directly: a finished pass lands exactly on its end value.
    if (time >= 1.0f) return to;
    if (time <= 0.0f) return from;
    const float change = to - from;
    const auto code = static_cast<std::int32_t>(type);
    // Linear, and any number without a curve, ends here as a straight line; this also keeps the
    // table index below within 0..9.
    if (code < 2 || code > 41) return In(LinearBase, time, from, change, 1.0f);
    // BounceOut is 39: 37 / 4 = 9 picks BounceBase, and 37 % 4 = 1 picks Out.
    const BaseFunction f = kFamilies[(code - 2) / 4];
    switch ((code - 2) % 4) {
        case 0:
            return In(f, time, from, change, 1.0f);
        case 1:
            return Out(f, time, from, change, 1.0f);
        case 2:
            return InOut(f, time, from, change, 1.0f);
        default:
            return OutIn(f, time, from, change, 1.0f);
    }
}

// The custom curve's blend factor, clamped to 0..1 (NaN counts as 0).
float CurveFactor(const engine::AnimationCurve& motion, float time) {
    const float k = motion.Evaluate(time);
    // Negated on purpose: a comparison with NaN is false, so k <= 0 would let NaN through. The
    // clamp also means a custom curve cannot overshoot the ends, as Back and Elastic do.
    if (!(k > 0.0f)) return 0.0f;
    return k < 1.0f ? k : 1.0f;
}

// Linear blend with the factor's ends answered exactly, for the same reason as in Equation.
template <class V>
V Blend(V from, V to, float k) {
    if (k <= 0.0f) return from;
    if (k >= 1.0f) return to;
    return V::LerpUnclamped(from, to, k);
}

// The template needs V::LerpUnclamped, which a plain float does not have, so floats get their own
// overload.
float Blend(float from, float to, float k) {
    if (k <= 0.0f) return from;
    if (k >= 1.0f) return to;
    return from + (to - from) * k;
}

engine::Vector2 Get(EaseTypes type, engine::Vector2 from, engine::Vector2 to, float t) {
    return {Equation(type, from.x, to.x, t), Equation(type, from.y, to.y, t)};
}

engine::Vector3 Get(EaseTypes type, engine::Vector3 from, engine::Vector3 to, float t) {
    return {Equation(type, from.x, to.x, t), Equation(type, from.y, to.y, t), Equation(type, from.z, to.z, t)};
}

engine::Vector4 Get(EaseTypes type, engine::Vector4 from, engine::Vector4 to, float t) {
    return {Equation(type, from.x, to.x, t), Equation(type, from.y, to.y, t), Equation(type, from.z, to.z, t),
            Equation(type, from.w, to.w, t)};
}

engine::Color Get(EaseTypes type, engine::Color from, engine::Color to, float t) {
    return {Equation(type, from.r, to.r, t), Equation(type, from.g, to.g, t), Equation(type, from.b, to.b, t),
            Equation(type, from.a, to.a, t)};
}

engine::Rect Get(EaseTypes type, engine::Rect from, engine::Rect to, float t) {
    return {Equation(type, from.x, to.x, t), Equation(type, from.y, to.y, t), Equation(type, from.width, to.width, t),
            Equation(type, from.height, to.height, t)};
}

engine::Quaternion Get(EaseTypes type, engine::Quaternion from, engine::Quaternion to, float t, RotationModes mode) {
    if (mode == RotationModes::Fast) {
        // The four components are eased separately and not normalised here, so between the ends
        // the result is in general not of unit length.
        return {Equation(type, from.x, to.x, t), Equation(type, from.y, to.y, t), Equation(type, from.z, to.z, t),
                Equation(type, from.w, to.w, t)};
    }
    // The Euler round trip is not exact, so the ends are answered directly.
    if (t >= 1.0f) return to;
    if (t <= 0.0f) return from;
    // Angles as the engine reports them (0..360), not unwrapped: 350 to 10 runs down through 180.
    return engine::Quaternion::Euler(Get(type, from.eulerAngles(), to.eulerAngles(), t));
}

// Truncation toward zero, saturated so that an overshooting curve cannot leave int's range.
int TruncateToInt(float value) { return engine::ClampToInt(value); }

// Shared by the vector and colour overloads. Custom without a curve becomes Linear here, whereas
// the float and int overloads return the end value at once.
template <class V>
V EaseBlendable(EaseTypes type, V from, V to, float time, const engine::AnimationCurve* motion) {
    if (type == EaseTypes::Custom && motion) return Blend(from, to, CurveFactor(*motion, time));
    if (type == EaseTypes::Custom) type = EaseTypes::Linear;
    return Get(type, from, to, time);
}

}  // namespace

float Easing::Ease(EaseTypes type, float from, float to, float time, const engine::AnimationCurve* motion) {
    // Without a curve the answer is `to` whatever the time, even at 0.
    if (type == EaseTypes::Custom) return motion ? Blend(from, to, CurveFactor(*motion, time)) : to;
    return Equation(type, from, to, time);
}

int Easing::Ease(EaseTypes type, int from, int to, float time, const engine::AnimationCurve* motion) {
    // A float holds ints exactly only up to 2^24, so the ends come from the ints themselves.
    if (type == EaseTypes::Custom) {
        if (!motion) return to;
        const float k = CurveFactor(*motion, time);
        if (k <= 0.0f) return from;
        if (k >= 1.0f) return to;
        // Truncation means `to` is normally reached only at the end: from 0 to 10 with k = 0.99,
        // 9.9 becomes 9.
        return TruncateToInt(Blend(static_cast<float>(from), static_cast<float>(to), k));
    }
    if (time >= 1.0f) return to;
    if (time <= 0.0f) return from;
    // The result may lie outside from..to: BackIn from 0 to 100 at 0.5 is about -8.77, which
    // becomes -8.
    return TruncateToInt(Equation(type, static_cast<float>(from), static_cast<float>(to), time));
}

engine::Vector2 Easing::Ease(EaseTypes type, engine::Vector2 from, engine::Vector2 to, float time,
                             const engine::AnimationCurve* motion) {
    return EaseBlendable(type, from, to, time, motion);
}

engine::Vector3 Easing::Ease(EaseTypes type, engine::Vector3 from, engine::Vector3 to, float time,
                             const engine::AnimationCurve* motion) {
    return EaseBlendable(type, from, to, time, motion);
}

engine::Vector4 Easing::Ease(EaseTypes type, engine::Vector4 from, engine::Vector4 to, float time,
                             const engine::AnimationCurve* motion) {
    return EaseBlendable(type, from, to, time, motion);
}

// Alpha is eased like the other channels. Nothing here limits a channel to 0..1, so Back and
// Elastic types can carry it outside.
engine::Color Easing::Ease(EaseTypes type, engine::Color from, engine::Color to, float time,
                           const engine::AnimationCurve* motion) {
    return EaseBlendable(type, from, to, time, motion);
}

engine::Quaternion Easing::Ease(EaseTypes type, engine::Quaternion from, engine::Quaternion to, float time,
                                const engine::AnimationCurve* motion, RotationModes mode) {
    // The engine's normalised blend; its ends are the same rotations as from and to.
    if (type == EaseTypes::Custom && motion) {
        // This path does not look at mode; mode matters only for the numbered types and for Custom
        // without a curve.
        return engine::Quaternion::LerpUnclamped(from, to, CurveFactor(*motion, time));
    }
    if (type == EaseTypes::Custom) type = EaseTypes::Linear;
    return Get(type, from, to, time, mode);
}

engine::Rect Easing::Ease(EaseTypes type, engine::Rect from, engine::Rect to, float time,
                          const engine::AnimationCurve* motion) {
    if (type == EaseTypes::Custom && motion) {
        // The curve is read once and the same factor moves position and size, which go through the
        // Vector2 blend as two pairs and so also land exactly on their ends.
        const float k = CurveFactor(*motion, time);
        const engine::Vector2 position = Blend(engine::Vector2{from.x, from.y}, engine::Vector2{to.x, to.y}, k);
        const engine::Vector2 size =
            Blend(engine::Vector2{from.width, from.height}, engine::Vector2{to.width, to.height}, k);
        return {position.x, position.y, size.x, size.y};
    }
    if (type == EaseTypes::Custom) type = EaseTypes::Linear;
    return Get(type, from, to, time);
}

}  // namespace VeyraEngine::Interpolations
