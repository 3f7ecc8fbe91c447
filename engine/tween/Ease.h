#pragma once
// Ease curves: map a tween's progress in [0, 1] to eased progress. Every curve gives exactly 0 at
// 0 and exactly 1 at 1 (bit for bit), and holds those values outside [0, 1].
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Back and elastic curves leave [0, 1] between the ends; the others stay inside it.
float EaseProgress(Ease ease, float t);
std::string_view EaseName(Ease ease);

}  // namespace engine
