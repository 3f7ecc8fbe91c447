#pragma once
// A panel that eases in as it appears: each time its object is switched on, its subtree is drawn
// faded and its shapes a little smaller (its texts move with them at their own size), growing to
// full size and opacity over `duration` real seconds with an ease out. Only the drawing eases:
// taps, texts and the laid-out rectangles are the final ones from the first frame, so a panel is
// usable at once and a state report reads its real layout.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class GameObject;

class AppearEase : public MonoBehaviour {
public:
    float duration() const { return duration_; }
    void duration(float seconds) { duration_ = seconds; }
    // Where the first frame starts; kept at 0.3 and 0.9 at least, so the panel reads at once.
    float fromAlpha() const;
    void fromAlpha(float a) { fromAlpha_ = a; }
    float fromScale() const;
    void fromScale(float s) { fromScale_ = s; }

    // 0 on the frame the object appears, 1 once the ease is over.
    float progress() const;
    float alpha() const;
    float scale() const;

    // `above` with the alpha and draw zoom of an enabled AppearEase on `object`, centred on
    // `screenRect` (pixels, y down).
    static CanvasGroupState Apply(CanvasGroupState above, const GameObject& object, Rect screenRect);

    void OnEnable() override { elapsed_ = 0; }
    // Real time: a panel that shows while the game is slowed or paused still finishes appearing.
    void Update() override;

private:
    static const bool registered_;
    float duration_ = 0.2f;
    float fromAlpha_ = 0.3f;
    float fromScale_ = 0.9f;
    float elapsed_ = 0;
};

}  // namespace engine
