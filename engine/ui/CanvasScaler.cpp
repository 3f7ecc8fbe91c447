/*
 * Turns a screen size into screen pixels per canvas unit, from a fixed factor or from a reference
 * resolution, with 1 as the answer for unusable input.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Register.h"

namespace engine {

const bool CanvasScaler::registered_ =
    RegisterComponent<CanvasScaler, Behaviour>("engine.CanvasScaler", "engine", [](auto& t) {
        t.Field("uiScaleMode", &CanvasScaler::uiScaleMode_);
        t.Field("referenceResolution", &CanvasScaler::referenceResolution_);
        t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_);
        t.Field("scaleFactor", &CanvasScaler::scaleFactor_);
    });

float CanvasScaler::matchWidthOrHeight() const {
    return std::isfinite(matchWidthOrHeight_) ? std::clamp(matchWidthOrHeight_, 0.0f, 1.0f) : 0.0f;
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    const auto usable = [](float v) { return std::isfinite(v) && v > 0; };
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return usable(scaleFactor_) ? scaleFactor_ : 1.0f;
    const Vector2 ref = referenceResolution_;
    // A zero width would make logWidth minus infinity and the blend below NaN.
    if (!usable(screen.x) || !usable(screen.y) || !usable(ref.x) || !usable(ref.y)) return 1.0f;
    const float logWidth = std::log2(screen.x / ref.x);
    const float logHeight = std::log2(screen.y / ref.y);
    // Blending the logs gives a weighted geometric mean: 1440x1280 against 720x1280 has ratios 2
    // and 1, so match 0.5 yields about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight());
}

}  // namespace engine
