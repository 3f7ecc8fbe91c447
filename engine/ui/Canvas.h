#pragma once
// The root of a UI tree, drawn over the world in screen space. Canvases draw in increasing
// sortingOrder; a canvas below another canvas is part of that one's tree.
#include "engine/core/Behaviour.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay };

class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int order) { sortingOrder_ = order; }
    // Screen pixels per canvas unit: the CanvasScaler's on the same object when it has an enabled
    // one, else the canvas's own.
    float scaleFactor() const;
    void scaleFactor(float factor) { scaleFactor_ = factor > 0 ? factor : 1.0f; }
    // No enabled canvas above it.
    bool isRootCanvas() const;

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    static const bool registered_;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace engine
