#pragma once
// Scales a canvas to the screen. With ScaleWithScreenSize the layout is authored at
// referenceResolution and scaled by the screen's width (match 0), its height (match 1) or a blend
// between them taken on a log scale, so that 0.5 halves the difference of the two ratios fairly.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void uiScaleMode(ScaleMode m) { uiScaleMode_ = m; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void referenceResolution(Vector2 r) { referenceResolution_ = r; }
    // 0: scale by width, 1: by height; kept within 0..1.
    float matchWidthOrHeight() const;
    void matchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }
    // The factor of ConstantPixelSize.
    float scaleFactor() const { return scaleFactor_; }
    void scaleFactor(float f) { scaleFactor_ = f; }

    // Screen pixels per canvas unit for a screen of this size; 1 for sizes that give no answer.
    float ComputeScaleFactor(Vector2 screenSize) const;

private:
    static const bool registered_;
    ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{720, 1280};
    float matchWidthOrHeight_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace engine
