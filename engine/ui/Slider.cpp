/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle. FollowPointer
 * turns a pointer position into a fraction of the track, which normalizedValue maps onto the
 * range. Set clamps, moves the visuals and then notifies, while the range setters re-clamp
 * silently.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Register.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const bool Slider::registered_ = RegisterComponent<Slider, Selectable>("engine.Slider", "engine", [](auto& t) {
    t.Field("minValue", &Slider::minValue_);
    t.Field("maxValue", &Slider::maxValue_);
    t.Field("wholeNumbers", &Slider::wholeNumbers_);
    t.Field("value", &Slider::value_);
    t.Field("direction", &Slider::direction_);
    t.Field("fillRect", &Slider::fillRect_);
    t.Field("handleRect", &Slider::handleRect_);
});

float Slider::Clamped(float v) const {
    // NaN has no order to clamp by, so any non-finite value falls back to the minimum.
    if (!std::isfinite(v)) v = minValue_;
    // The range may run backwards: minimum 10 and maximum 0 clamp to 0..10, where std::clamp needs
    // its bounds in order.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float before = value();
    value_ = Clamped(v);
    UpdateVisuals();
    // Listeners run last and so find the new value and anchors in place. Dragging on past the end
    // yields the same value and stays silent.
    if (notify && value_ != before) onValueChanged_.Invoke(value_);
}

// Changing the range or rounding re-clamps the value without telling anyone, as the scene intends.
void Slider::minValue(float v) {
    minValue_ = v;
    SetValueWithoutNotify(value_);
}
void Slider::maxValue(float v) {
    maxValue_ = v;
    SetValueWithoutNotify(value_);
}
void Slider::wholeNumbers(bool on) {
    wholeNumbers_ = on;
    SetValueWithoutNotify(value_);
}
void Slider::direction(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::fillRect(Ref<RectTransform> r) {
    fillRect_ = std::move(r);
    UpdateVisuals();
}
void Slider::handleRect(Ref<RectTransform> r) {
    handleRect_ = std::move(r);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    const float span = maxValue_ - minValue_;
    // A backward range works as well: minimum 10, maximum 0 and value 7 give -3 / -10 = 0.3. An
    // empty range gives 0 and avoids the division.
    return span == 0 ? 0.0f : std::clamp((value() - minValue_) / span, 0.0f, 1.0f);
}

void Slider::normalizedValue(float t) { value(minValue_ + (maxValue_ - minValue_) * t); }

Rect Slider::TrackRect() const {
    // The handle's parent is preferred as the track, then the fill's; the slider's own rectangle
    // serves when neither parent has a RectTransform.
    for (const Ref<RectTransform>* r : {&handleRect_, &fillRect_})
        if (const RectTransform* rt = r->get())
            if (const Transform* parent = rt->transform().parent())
                if (const auto* track = parent->gameObject().GetComponent<RectTransform>()) return track->ScreenRect();
    if (const auto* own = GetComponent<RectTransform>()) return own->ScreenRect();
    return {};
}

void Slider::FollowPointer(const PointerEvent& e) {
    if (!IsInteractable()) return;
    const Rect track = TrackRect();
    const bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    const float length = horizontal ? track.width : track.height;
    if (!(length > 0)) return;
    // The track is measured with y down, the event with y up.
    const float y = static_cast<float>(Screen::height()) - e.position.y;
    // With a track at x 100 and length 200, a pointer at x 150 gives 0.25, or 0.75 once flipped
    // for RightToLeft. Vertically t grows from the bottom edge.
    float t = horizontal ? (e.position.x - track.x) / length : (track.yMax() - y) / length;
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) t = 1 - t;
    normalizedValue(std::clamp(t, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    // Changes one axis of a copy, so the anchors across the slide direction keep their values.
    const auto setAxis = [axis](Vector2 v, float x) {
        (axis == 0 ? v.x : v.y) = x;
        return v;
    };
    if (RectTransform* fill = fillRect_.get()) {
        // At t 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
        fill->anchorMin(setAxis(fill->anchorMin(), reversed ? 1 - t : 0));
        fill->anchorMax(setAxis(fill->anchorMax(), reversed ? 1 : t));
    }
    if (RectTransform* handle = handleRect_.get()) {
        // Both anchors get the same position, so the handle moves without stretching.
        const float at = reversed ? 1 - t : t;
        handle->anchorMin(setAxis(handle->anchorMin(), at));
        handle->anchorMax(setAxis(handle->anchorMax(), at));
    }
}

}  // namespace engine
