/*
 * Walks the enabled root canvases in sorting order, giving the objects it visits a box and a group
 * state, and uses that walk for drawing, hit-testing and finding widgets by name. Input events
 * arrive in Started, which flips y to grow downwards and turns the first pointer into a press,
 * drags and a release or cancel. Draw later settles the keyboard focus, flattens the tree into
 * elements_ and paints it into the frame's list. elements_ is shared scratch: TopmostAt reads
 * whatever CollectElements gathered last, so a collection has to come first.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/AppearEase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// A Behaviour has its own enabled switch besides its object's; any other component counts as on
// while its object is active in the hierarchy.
bool ActiveAndEnabled(const Component& c) {
    if (const auto* b = ComponentAs<Behaviour>(&c)) return b->isActiveAndEnabled();
    return c.gameObject().activeInHierarchy();
}
}  // namespace

// --- Canvases ------------------------------------------------------------------------------------

void UiSystem::AddCanvas(Canvas& canvas) {
    // Removing an earlier entry before appending keeps the list free of duplicates and moves a
    // re-enabled canvas behind others of equal order. Entries whose canvas is gone are swept out
    // on the way.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
    canvases_.emplace_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

const std::vector<Canvas*>& UiSystem::RootCanvases() {
    // Sorted as they come, equal orders keeping their enabling order (no sort buffer per frame).
    roots_.clear();
    // upper_bound finds the place after equal orders: canvases enabled with orders 5, 0, 5 become
    // 0, then the first 5, then the second.
    const auto byOrder = [](int order, const Canvas* c) { return order < c->sortingOrder(); };
    for (const Ref<Canvas>& ref : canvases_)
        if (Canvas* c = ref.get(); c && c->isActiveAndEnabled() && c->isRootCanvas())
            roots_.insert(std::upper_bound(roots_.begin(), roots_.end(), c->sortingOrder(), byOrder), c);
    // This hands out roots_ itself, so calling it again while the result is being iterated, as a
    // nested VisitAll would, clears the list under the loop.
    return roots_;
}

// --- Layout traversal ----------------------------------------------------------------------------

template <class Fn>
void UiSystem::Visit(const GameObject& go, const UiBox& box, CanvasGroupState state, float screenHeight, Fn& fn) {
    // The parent is visited before its children, so it is drawn beneath them and comes earlier in
    // elements_; the backward scan in TopmostAt depends on this.
    fn(go, box, state, screenHeight);
    const bool mirrored = RectTransform::MirrorsChildren(go);
    for (const Transform* child : go.transform().children()) {
        const GameObject& c = child->gameObject();
        // activeSelf is enough here: an inactive ancestor has already cut off its whole branch,
        // and RootCanvases filters the roots.
        if (!c.activeSelf()) continue;
        const UiBox childBox =
            RectTransform::Place(box, c.GetComponent<RectTransform>(), child->localScale(), mirrored);
        // The state travels by value, so a fade or raycast setting on one child reaches its
        // descendants but not its siblings.
        const CanvasGroupState childState =
            AppearEase::Apply(CanvasGroup::Apply(state, c), c, childBox.ToScreen(screenHeight));
        Visit(c, childBox, childState, screenHeight, fn);
    }
}

template <class Fn>
void UiSystem::VisitAll(Fn&& fn) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A visitor may not add or remove canvases; copy-free iteration relies on that.
    for (Canvas* canvas : RootCanvases()) {
        const GameObject& root = canvas->gameObject();
        Visit(root, UiBox::Screen(w, h, canvas->scaleFactor()), CanvasGroup::StateAt(root), h, fn);
    }
}

namespace {
constexpr float kPressedShade = 0.72f;

// An object counts as within itself. A null ancestor, the case when no widget is shown pressed,
// ends the loop before its first step.
bool IsWithin(const GameObject& go, const GameObject* ancestor) {
    for (const Transform* t = &go.transform(); ancestor && t; t = t->parent())
        if (&t->gameObject() == ancestor) return true;
    return false;
}
}  // namespace

// A pressed click handler that is not a Selectable gives nullptr and so is never shaded; neither
// is a widget that stopped being interactable during the press.
const GameObject* UiSystem::ShownPressed() const {
    const auto* s = dynamic_cast<const Selectable*>(pressed_.get());
    return s && pressedOver_ && s->IsInteractable() ? &s->gameObject() : nullptr;
}

void UiSystem::CollectElements() {
    elements_.clear();
    const GameObject* held = ShownPressed();
    // The pressed shade covers the widget's whole subtree, so a button's label darkens with its
    // background. The elements hold plain pointers to graphics, which is why they are gathered
    // anew before use rather than trusted across frames.
    VisitAll([this, held](const GameObject& go, const UiBox& box, const CanvasGroupState& state, float screenHeight) {
        const float shade = IsWithin(go, held) ? kPressedShade : 1.0f;
        for (const auto& c : go.components())
            if (auto* g = ComponentAs<Graphic>(c.get()); g && g->enabled())
                elements_.push_back({g,
                                     {box.ToScreen(screenHeight), box.scale, state.alpha, shade, &palette_},
                                     state.blocksRaycasts,
                                     state.zoom,
                                     state.zoomCentre});
    });
}

// --- Hit-testing ---------------------------------------------------------------------------------

Graphic* UiSystem::Raycast(Vector2 p) {
    CollectElements();
    return TopmostAt(p);
}

Graphic* UiSystem::TopmostAt(Vector2 p) const {
    // Later elements are drawn on top, so the first match from the back is the one the user sees.
    // The test uses the laid-out box, not the zoomed one that DrawInto paints.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
        if (it->graphic->raycastTarget() && it->blocksRaycasts && it->place.alpha > 0 &&
            it->place.screen.Contains(p.x, p.y))
            return it->graphic;
    return nullptr;
}

Component* UiSystem::HandlerOf(const GameObject& go) {
    for (const auto& c : go.components())
        if (ComponentAs<IPointerClickHandler>(c.get()) && ActiveAndEnabled(*c)) return c.get();
    return nullptr;
}

// The first widget from the hit object up: a tap on a button's label is a tap on the button.
Component* UiSystem::HandlerAbove(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (Component* h = HandlerOf(t->gameObject())) return h;
    return nullptr;
}

// Each call lays out and collects the whole UI again, so the answer takes in changes made since
// the previous pointer call.
Component* UiSystem::HandlerAt(Vector2 p) {
    Graphic* hit = Raycast(p);
    return hit ? HandlerAbove(hit->gameObject()) : nullptr;
}

// On a screen 1080 pixels high, y = 200 measured downwards is reported as 880. The id comes from
// pressedId_, so PointerDown must set that before it builds its event.
PointerEvent UiSystem::EventAt(PointerPhase phase, Vector2 p) const {
    // Widgets hear positions the way Input reports them: y up.
    return {phase, pressedId_, {p.x, static_cast<float>(Screen::height()) - p.y}};
}

void UiSystem::PointerDown(Vector2 p, int pointerId) {
    Component* handler = HandlerAt(p);
    // The press is recorded before the widget hears of it. A press that hits no widget leaves
    // pressed_ empty, and the moves and release that follow then do nothing.
    pressed_ = handler;
    pressedOver_ = handler != nullptr;
    pressedId_ = pointerId;
    if (auto* s = dynamic_cast<Selectable*>(handler)) s->OnPointerDown(EventAt(PointerPhase::Down, p));
}

void UiSystem::PointerMove(Vector2 p) {
    if (!pressed_) return;
    // Sliding off a button shows it released (lifting there does not click it).
    pressedOver_ = HandlerAt(p) == pressed_.get();
    // The drag goes to the pressed widget even when the pointer has left it, so a slider keeps
    // following a finger that strays off its track.
    if (auto* s = dynamic_cast<Selectable*>(pressed_.get())) s->OnDrag(EventAt(PointerPhase::Move, p));
}

bool UiSystem::PointerUp(Vector2 p) {
    Component* pressed = pressed_.get();
    // Cleared before any click callback runs, so pointerHeld() is already false inside it and a
    // press started there is not wiped afterwards.
    pressed_.reset();
    if (!pressed || HandlerAt(p) != pressed) return false;
    const PointerEvent e = EventAt(PointerPhase::Up, p);
    if (auto* s = dynamic_cast<Selectable*>(pressed)) {
        // A widget that is not interactable swallows the click; it is not passed on to a handler
        // further up.
        if (!s->IsInteractable()) return false;
        s->OnPointerClick(e);
        return true;
    }
    // pressed came from HandlerOf, which picks components that are click handlers, hence no null
    // check on the cast.
    dynamic_cast<IPointerClickHandler*>(pressed)->OnPointerClick(e);
    return true;
}

// The widget gets no callback. pressedOver_ may stay true, but ShownPressed also needs a pressed
// widget and so returns nullptr.
void UiSystem::PointerCancel() { pressed_.reset(); }

void UiSystem::Started(World& world) {
    const InputSystem* input = world.FindSystem<InputSystem>();
    if (!input) return;
    const float h = static_cast<float>(Screen::height());
    for (const PointerEvent& e : input->pointerEvents()) {
        // Only the left button and fingers press widgets.
        if (e.pointerId < -1) continue;
        const Vector2 p{e.position.x, h - e.position.y};
        if (e.phase == PointerPhase::Down) {
            // This comes before the primary pointer check, so a second finger going down hides the
            // keyboard focus too, although it presses nothing.
            keyboardFocus_ = false;
            focused_.reset();
            covered_.reset();
            if (primaryPointer_) continue;
            primaryPointer_ = e.pointerId;
            PointerDown(p, e.pointerId);
            continue;
        }
        // Drops the moves and lifts of later fingers. With no primary pointer the empty optional
        // differs from every id, so stray events are dropped as well.
        if (primaryPointer_ != e.pointerId) continue;
        if (e.phase == PointerPhase::Move) {
            PointerMove(p);
            continue;
        }
        primaryPointer_.reset();
        if (e.phase == PointerPhase::Up) PointerUp(p);
        else PointerCancel();
    }
    // Keys come after the pointer events: when a tap and a key share a frame, the tap hides the
    // focus and the key then shows it again.
    FollowFocusKeys(*input);
}

// --- Widgets by name -----------------------------------------------------------------------------

std::vector<UiSystem::Widget> UiSystem::CollectWidgets(std::string_view onlyNamed) {
    std::vector<Widget> out;
    VisitAll([&](const GameObject& go, const UiBox& box, const CanvasGroupState&, float screenHeight) {
        if (!onlyNamed.empty() && go.name() != onlyNamed) return;
        if (Component* h = HandlerOf(go)) out.push_back({h, box.ToScreen(screenHeight)});
    });
    return out;
}

std::optional<Rect> UiSystem::FindButtonRect(std::string_view name) {
    // CollectWidgets takes an empty name to mean every widget, so without this check an arbitrary
    // first widget would be returned.
    if (name.empty()) return std::nullopt;
    const auto found = CollectWidgets(name);
    if (found.empty()) return std::nullopt;
    return found.front().rect;
}

std::vector<UiSystem::WidgetInfo> UiSystem::ListButtons() {
    std::vector<WidgetInfo> out;
    const auto widgets = CollectWidgets({});
    CollectElements();  // once for every widget's hit-test
    for (const Widget& w : widgets) {
        const auto* s = dynamic_cast<const Selectable*>(w.handler);
        const Vector2 centre{w.rect.x + w.rect.width / 2, w.rect.y + w.rect.height / 2};
        const Graphic* hit = TopmostAt(centre);
        // A plain click handler has no interactable switch, so it is reported as taking clicks.
        out.push_back({w.handler->name(), w.rect, s ? s->IsInteractable() : true,
                       hit && HandlerAbove(hit->gameObject()) == w.handler});
    }
    return out;
}

bool UiSystem::ClickButton(std::string_view name) {
    const auto rect = FindButtonRect(name);
    if (!rect) return false;
    const Vector2 centre{rect->x + rect->width / 2, rect->y + rect->height / 2};
    PointerDown(centre);
    return PointerUp(centre);
}

// --- Drawing -------------------------------------------------------------------------------------

void UiSystem::DrawInto(DrawList& out) {
    // Collected again even though Draw has just settled the focus, because ReachableControls
    // filled elements_ before the focus was final.
    CollectElements();
    for (const Element& e : elements_) {
        if (!(e.place.alpha > 0)) continue;
        if (e.zoom == 1) {
            e.graphic->Draw(out, e.place);
            continue;
        }
        // Shapes shrink about the centre; texts only move with them, at their laid-out size and
        // box, so their lines and sizes (what a state report reads) are the final ones throughout.
        GraphicPlacement zoomed = e.place;
        const Rect& r = e.place.screen;
        const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
        // With zoom 0.9 about (300, 225), a 200 by 50 box at (100, 100) has its centre moved from
        // (200, 125) to (210, 135). A shape is then drawn 180 by 45 at (120, 112.5), a text still
        // 200 by 50 at (110, 110).
        const Vector2 moved{e.zoomCentre.x + (centre.x - e.zoomCentre.x) * e.zoom,
                            e.zoomCentre.y + (centre.y - e.zoomCentre.y) * e.zoom};
        const float size = dynamic_cast<const Text*>(e.graphic) ? 1 : e.zoom;
        zoomed.screen = {moved.x - r.width * size / 2, moved.y - r.height * size / 2, r.width * size, r.height * size};
        zoomed.pixelScale = {e.place.pixelScale.x * size, e.place.pixelScale.y * size};
        e.graphic->Draw(out, zoomed);
    }
}

DrawList& UiSystem::frameList() {
    // world_ is null until the first Draw, so before that callers get the UI's own list.
    RenderSystem* render = world_ ? world_->FindSystem<RenderSystem>() : nullptr;
    return render ? render->drawList() : own_;
}

void UiSystem::Draw(World& world) {
    world_ = &world;
    // The renderer began its list earlier in this phase; without one the UI keeps its own.
    if (RenderSystem* render = world.FindSystem<RenderSystem>()) {
        target_ = &render->drawList();
    } else {
        own_.Begin(Screen::width(), Screen::height(), Color::clear());
        target_ = &own_;
    }
    // This sets focusRect_, which DrawFocusRing reads, so it must run first; the ring is drawn
    // after the canvases so that it lies on top of them.
    KeepFocusReachable();
    DrawInto(*target_);
    DrawFocusRing(*target_);
    guiBoxes_.clear();
    guiOpen_ = true;
}

// From here guiTarget() returns nullptr until the next Draw, while the recorded GUI boxes stay
// readable.
void UiSystem::Present(World&) { guiOpen_ = false; }

}  // namespace engine
