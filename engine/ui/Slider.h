#pragma once
// A value between minValue and maxValue, set by dragging along the slider. The fill rectangle
// stretches from the start to the value and the handle sits at the value (both by anchors).
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    using Direction = SliderDirection;

    float minValue() const { return minValue_; }
    void minValue(float v);
    float maxValue() const { return maxValue_; }
    void maxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void wholeNumbers(bool on);
    // Kept within the range (and rounded with wholeNumbers); tells the listeners when it changes.
    float value() const { return Clamped(value_); }
    void value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as 0..1 of the range.
    float normalizedValue() const;
    void normalizedValue(float t);
    Event<float>& onValueChanged() { return onValueChanged_; }

    Direction direction() const { return direction_; }
    void direction(Direction d);
    const Ref<RectTransform>& fillRect() const { return fillRect_; }
    void fillRect(Ref<RectTransform> r);
    const Ref<RectTransform>& handleRect() const { return handleRect_; }
    void handleRect(Ref<RectTransform> r);

    void OnPointerDown(const PointerEvent& e) override { FollowPointer(e); }
    void OnDrag(const PointerEvent& e) override { FollowPointer(e); }

protected:
    void OnEnableInternal() override { UpdateVisuals(); }

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void FollowPointer(const PointerEvent& e);
    // The rectangle the value is measured along (the handle's or fill's parent, else the slider's).
    Rect TrackRect() const;
    void UpdateVisuals();

    static const bool registered_;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    UiEvent<float> onValueChanged_;
};

}  // namespace engine
