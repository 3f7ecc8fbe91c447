// The UI's keyboard focus: which control keys move to and press, and the ring drawn around it.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/TextLanguage.h"
#include "engine/ui/FocusOrder.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// The ring, in points: clear of the control by a gap, a light band with a dark edge around it so
// that it shows on light and dark backgrounds alike.
constexpr float kRingGap = 3, kRingWidth = 3, kRingEdge = 1;
const Color kRingColor{1, 1, 1, 1};
const Color kRingEdgeColor{0.05f, 0.08f, 0.15f, 0.85f};

Vector2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

std::vector<Rect> RectsOf(const auto& widgets) {
    std::vector<Rect> rects;
    rects.reserve(widgets.size());
    for (const auto& w : widgets) rects.push_back(w.rect);
    return rects;
}

// A frame of `width` just outside `r`.
void Frame(DrawList& out, Rect r, float width, Color color) {
    out.Quad({r.x - width, r.y - width}, {r.width + 2 * width, width}, color);
    out.Quad({r.x - width, r.yMax()}, {r.width + 2 * width, width}, color);
    out.Quad({r.x - width, r.y}, {width, r.height}, color);
    out.Quad({r.xMax(), r.y}, {width, r.height}, color);
}
}  // namespace

std::string UiSystem::focusedName() const {
    const Component* focused = focused_.get();
    return focused ? focused->name() : std::string();
}

std::vector<UiSystem::Widget> UiSystem::ReachableControls() {
    std::vector<Widget> widgets = CollectWidgets({});
    CollectElements();
    std::erase_if(widgets, [this](const Widget& w) {
        if (w.rect.width <= 0 || w.rect.height <= 0) return true;
        if (const auto* s = dynamic_cast<const Selectable*>(w.handler); s && !s->IsInteractable()) return true;
        const Graphic* hit = TopmostAt(Centre(w.rect));
        return !hit || HandlerAbove(hit->gameObject()) != w.handler;
    });
    return widgets;
}

void UiSystem::FollowFocusKeys(const InputSystem& input) {
    const bool back = input.key(KeyCode::LeftShift) || input.key(KeyCode::RightShift);
    const bool tab = input.keyDown(KeyCode::Tab);
    const bool press = input.keyDown(KeyCode::Return) || input.keyDown(KeyCode::Space);
    std::optional<FocusDirection> way;
    if (input.keyDown(KeyCode::LeftArrow)) way = FocusDirection::Left;
    else if (input.keyDown(KeyCode::RightArrow)) way = FocusDirection::Right;
    else if (input.keyDown(KeyCode::UpArrow)) way = FocusDirection::Up;
    else if (input.keyDown(KeyCode::DownArrow)) way = FocusDirection::Down;
    if (!tab && !press && !way) return;

    const std::vector<Widget> controls = ReachableControls();
    const std::vector<Rect> rects = RectsOf(controls);
    const auto current =
        std::find_if(controls.begin(), controls.end(), [this](const Widget& w) { return w.handler == focused_.get(); });
    const std::vector<std::size_t> order = FocusReadingOrder(rects, TextLanguageIsRightToLeft());
    const bool wasShown = keyboardFocus_;
    keyboardFocus_ = true;
    if (controls.empty()) {
        focused_.reset();
        return;
    }
    // The first key (or one after the focused control went away) only shows where the focus is.
    if (current == controls.end() || !wasShown) {
        focused_ = controls[tab && back ? order.back() : order.front()].handler;
        return;
    }
    const auto from = static_cast<std::size_t>(current - controls.begin());
    if (press) {
        // As a tap would, unless a finger holds a widget now.
        if (pressed_) return;
        const Vector2 centre = Centre(current->rect);
        PointerDown(centre);
        PointerUp(centre);
        return;
    }
    if (tab) {
        const auto at = static_cast<std::size_t>(std::find(order.begin(), order.end(), from) - order.begin());
        const std::size_t n = order.size();
        focused_ = controls[order[back ? (at + n - 1) % n : (at + 1) % n]].handler;
        return;
    }
    if (const auto next = FocusNeighbour(rects, from, *way)) focused_ = controls[*next].handler;
}

void UiSystem::KeepFocusReachable() {
    if (!keyboardFocus_) return;
    const std::vector<Widget> controls = ReachableControls();
    const auto find = [&](const Component* c) {
        return std::find_if(controls.begin(), controls.end(), [c](const Widget& w) { return c && w.handler == c; });
    };
    // A panel that closed gives the focus back to what it covered.
    if (const auto back = find(covered_.get()); back != controls.end()) {
        focused_ = covered_;
        covered_.reset();
    }
    if (const auto it = find(focused_.get()); it != controls.end()) {
        focusRect_ = it->rect;
        return;
    }
    // Covered (its object still there) or gone: the first control in reading order takes it.
    if (focused_ && !covered_) covered_ = focused_;
    focused_.reset();
    if (controls.empty()) return;
    const std::vector<Rect> rects = RectsOf(controls);
    const std::size_t first = FocusReadingOrder(rects, TextLanguageIsRightToLeft()).front();
    focused_ = controls[first].handler;
    focusRect_ = rects[first];
}

void UiSystem::DrawFocusRing(DrawList& out) const {
    if (!keyboardFocus_ || !focused_) return;
    const float pt = Screen::pixelsPerPoint();
    const float gap = kRingGap * pt, width = kRingWidth * pt, edge = kRingEdge * pt;
    // Kept on screen: a control as big as the screen gets its ring just inside the edges.
    const float left = std::max(focusRect_.x - gap, width + edge), top = std::max(focusRect_.y - gap, width + edge);
    const float right = std::min(focusRect_.xMax() + gap, static_cast<float>(out.width()) - width - edge);
    const float bottom = std::min(focusRect_.yMax() + gap, static_cast<float>(out.height()) - width - edge);
    if (right <= left || bottom <= top) return;
    const Rect around{left, top, right - left, bottom - top};
    Frame(out, around, width, kRingColor);
    Frame(out, {around.x - width, around.y - width, around.width + 2 * width, around.height + 2 * width}, edge,
          kRingEdgeColor);
}

}  // namespace engine
