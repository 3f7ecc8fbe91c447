#pragma once
// Ease curves: map a tween's progress in [0, 1] to eased progress. Every curve gives exactly 0 at
// 0 and exactly 1 at 1 (bit for bit), and holds those values outside [0, 1].
#include <cstdint>
#include <string_view>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

std::string_view EaseName(Ease ease);

namespace detail {
// Any curve for 0 < t < 1.
float EaseCurve(Ease ease, float t);
}  // namespace detail

// Back and elastic curves leave [0, 1] between the ends; the others stay inside it. The common
// curves are inline (every running tween eases every frame), the rest go through the table.
inline float EaseProgress(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    // The same arithmetic as the out-of-line curves, so results do not depend on the path.
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad: {
            const float u = 1.0f - t;
            return 1.0f - u * u;
        }
        case Ease::InOutQuad: {
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u / 2.0f;
            }
            const float u = 2.0f - 2.0f * t;
            return 1.0f - u * u / 2.0f;
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * u / 2.0f;
            }
            const float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * u / 2.0f;
        }
        default:
            return detail::EaseCurve(ease, t);
    }
}

}  // namespace engine
