#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// After Linear the enumeration runs by family, three modes each: In, Out, InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
static_assert(static_cast<int>(Ease::InSine) == 1 && static_cast<int>(Ease::InOutBounce) == 30);

// 0 at 0 and 1 at 1 exactly: the plain 2^(10t - 10) misses both ends by about 1/1024, which
// shows as a jump on the last frame of an expo or elastic tween.
float ExpoGrowth(float t) { return (std::exp2(10.0f * t) - 1.0f) / 1023.0f; }

float OutBounceCurve(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The In curve of a family; Out and InOut follow from it by symmetry.
float In(Family family, float t) {
    switch (family) {
        case Family::Sine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            return ExpoGrowth(t);
        case Family::Circ:
            return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        case Family::Back: {
            constexpr float overshoot = 1.70158f;
            return (overshoot + 1.0f) * t * t * t - overshoot * t * t;
        }
        case Family::Elastic:
            return -ExpoGrowth(t) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
        case Family::Bounce:
            return 1.0f - OutBounceCurve(1.0f - t);
    }
    return t;
}

}  // namespace

float detail::EaseCurve(Ease ease, float t) {
    const int index = static_cast<int>(ease) - 1;
    if (index < 0 || index >= kEaseCount - 1) return t;
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0:
            return In(family, t);
        case 1:
            return 1.0f - In(family, 1.0f - t);
        default:
            return t < 0.5f ? In(family, 2.0f * t) / 2.0f : 1.0f - In(family, 2.0f - 2.0f * t) / 2.0f;
    }
}

std::string_view EaseName(Ease ease) {
    static constexpr std::string_view names[kEaseCount] = {
        "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
        "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
        "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
        "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
    };
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? names[i] : std::string_view("Linear");
}

}  // namespace engine
