#pragma once
// The layout rectangle of a UI element, kept next to the object's Transform: anchors in the parent's
// rectangle (0..1, y up), a pivot, a size added to the anchored span, and the pivot's offset from the
// anchors, all in canvas units. The Transform's local scale scales the element around its pivot;
// its position and rotation are not used by the UI.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiBox.h"

namespace engine {

class RectTransform : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    void anchorMin(Vector2 v) { anchorMin_ = v; }
    Vector2 anchorMax() const { return anchorMax_; }
    void anchorMax(Vector2 v) { anchorMax_ = v; }
    Vector2 pivot() const { return pivot_; }
    void pivot(Vector2 v) { pivot_ = v; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void sizeDelta(Vector2 v) { sizeDelta_ = v; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void anchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    // A container whose children have a reading order (a list row, a bar, a grid): in a
    // right-to-left language its children's anchored layouts are mirrored left for right. Its
    // own place is not; mark a nested container too where its children read in order.
    bool mirrorForRightToLeft() const { return mirrorForRightToLeft_; }
    void mirrorForRightToLeft(bool on) { mirrorForRightToLeft_ = on; }
    // Whether the children of `parent` are laid out mirrored now.
    static bool MirrorsChildren(const GameObject& parent);

    // Where an element lands inside its parent's box. Without a RectTransform an object fills its
    // parent, so hand-written scenes may leave it out on plain containers.
    // `mirrored`: left and right swapped (anchors, pivot and offset), see mirrorForRightToLeft.
    static UiBox Place(const UiBox& parent, const RectTransform* rect, Vector3 localScale, bool mirrored = false);
    // This element's box on screen, laid out from its canvas down (the whole screen when no canvas
    // is above it).
    UiBox ScreenBox() const;
    // In screen pixels, y growing downwards.
    Rect ScreenRect() const;

private:
    static const bool registered_;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_{0, 0};
    bool mirrorForRightToLeft_ = false;
};

}  // namespace engine
