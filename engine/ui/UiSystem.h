#pragma once
// The UI's turn in the frame: lays out every canvas, draws it over the world (canvases in
// sortingOrder, children after parents), hit-tests the pointer, and hosts the immediate-mode pass.
// Its pointer calls and rectangles are screen pixels with y growing downwards, like the draw
// list; the events handed on to widgets carry the input's positions (y up).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GUISkin.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiBox.h"
#include "engine/ui/UiStyle.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class InputSystem;

class UiSystem final : public WorldSystem {
public:
    // --- Pointer ---------------------------------------------------------------------------------
    // Each frame the UI reads the input system's pointer events (left mouse button or the first
    // finger down) once the frame's Start calls have run, so that a press in a level's first frame
    // lands on the UI its start-up left (never on a panel its start-up hides); these calls do the
    // same by hand (the app, tests).
    void PointerDown(Vector2 screenPx, int pointerId = -1);
    // While pressed: sliders follow.
    void PointerMove(Vector2 screenPx);
    // A release over the element that took the press clicks it; true when an interactable widget
    // (or a script's click handler) got the click.
    bool PointerUp(Vector2 screenPx);
    // The press ends without a click (touch cancelled, app paused).
    void PointerCancel();
    bool pointerHeld() const { return static_cast<bool>(pressed_); }

    // The topmost graphic that catches the pointer here: a raycast target, enabled, not faded out
    // to alpha 0 and not under a group that lets raycasts through. nullptr over bare world.
    Graphic* Raycast(Vector2 screenPx);

    // --- Widgets by object name (the app's scripted clicks and state reports) --------------------
    struct WidgetInfo {
        std::string name;
        Rect rect;          // screen pixels, y down
        bool interactable;  // a click would be taken
        bool reachable;     // a tap at its centre lands on it (nothing covers it)
    };
    // Widgets are the active objects under a canvas with a Button, Toggle, Slider or click handler.
    std::optional<Rect> FindButtonRect(std::string_view objectName);
    std::vector<WidgetInfo> ListButtons();
    // Presses and releases at the centre of the named widget, through the same hit-test as a finger.
    bool ClickButton(std::string_view objectName);

    // --- Keyboard focus (UiSystemFocus.cpp) -------------------------------------------------------
    // Tab (Shift+Tab back) walks the controls a tap could reach, in reading order; the arrows
    // move to the nearest one that way; Return and Space press it. Only reachable controls count,
    // so a panel up takes the focus from the menu it covers and gives it back as it closes. A
    // pointer press hides the focus until the next key.
    // The focused control's object name; empty when none.
    std::string focusedName() const;

    // --- Drawing ---------------------------------------------------------------------------------
    // Appends every canvas to `out`.
    void DrawInto(DrawList& out);
    // This frame's picture: the RenderSystem's list (the world already in it) when the world has
    // one, else the UI's own list, started afresh each frame.
    DrawList& frameList();
    // Where GUI calls draw: this frame's list from the UI's draw until Present, else nullptr.
    DrawList* guiTarget() { return guiOpen_ ? target_ : nullptr; }
    GUISkin& skin() { return skin_; }

    // --- Style -----------------------------------------------------------------------------------
    // The palette graphics with a role are drawn in; the game hands its theme colour over as it
    // picks one, so panels and controls follow the background.
    const UiPalette& palette() const { return palette_; }
    void FollowTheme(Color theme) { palette_ = UiPalette::FromTheme(theme); }

    // The boxes of text drawn over the UI this frame (GUI boxes, and what the app draws on top the
    // same way), for state reports: screen pixels, y down. Started afresh by each frame's draw.
    struct GuiBox {
        std::string text;
        Rect rect;
        bool tap = false;  // a press on it does something of its own (a button)
    };
    void RecordGuiBox(std::string_view text, Rect rect, bool tap = false) {
        guiBoxes_.push_back({std::string(text), rect, tap});
    }
    const std::vector<GuiBox>& guiBoxes() const { return guiBoxes_; }

    // --- Canvases announce themselves while enabled ----------------------------------------------
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    void Started(World& world) override;
    void Draw(World& world) override;
    void Present(World&) override;
    void SceneUnloading(World&) override { PointerCancel(); }
    // After the input system (which reads the frame's events first) and after the world
    // renderers (which fill the frame's list first).
    int order() const override { return 100; }

private:
    struct Element {
        Graphic* graphic;
        GraphicPlacement place;  // as laid out: hit-testing reads this
        bool blocksRaycasts;
        float zoom;  // drawn scaled about zoomCentre while its panel appears
        Vector2 zoomCentre;
    };
    struct Widget {
        Component* handler;
        Rect rect;
    };
    // The enabled root canvases in drawing order (into a list kept between frames).
    const std::vector<Canvas*>& RootCanvases();
    // Visits every active object under the root canvases in drawing order with its box and groups.
    template <class Fn>
    void VisitAll(Fn&& fn);
    template <class Fn>
    void Visit(const GameObject& go, const UiBox& box, CanvasGroupState state, float screenHeight, Fn& fn);
    void CollectElements();
    // The topmost raycast target at `p` among the elements collected last.
    Graphic* TopmostAt(Vector2 p) const;
    std::vector<Widget> CollectWidgets(std::string_view onlyNamed);
    static Component* HandlerOf(const GameObject& go);
    static Component* HandlerAbove(const GameObject& go);
    Component* HandlerAt(Vector2 screenPx);
    PointerEvent EventAt(PointerPhase phase, Vector2 screenPx) const;
    // Interactable widgets a tap at their centre reaches, in drawing order.
    std::vector<Widget> ReachableControls();
    void FollowFocusKeys(const InputSystem& input);
    // A focused control that went away or was covered hands the focus on (Draw, every frame).
    void KeepFocusReachable();
    void DrawFocusRing(DrawList& out) const;

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> roots_;     // reused every frame
    std::vector<Element> elements_;  // reused every frame
    // The object drawn pressed: a held widget's, while the pointer stays on it.
    const GameObject* ShownPressed() const;

    Ref<Component> focused_;
    Ref<Component> covered_;      // had the focus until a panel covered it
    Rect focusRect_;              // where the focused control was laid out this frame
    bool keyboardFocus_ = false;  // the last to move the focus was a key, not the pointer
    Ref<Component> pressed_;
    bool pressedOver_ = false;  // the pointer is still on the pressed widget
    int pressedId_ = -1;
    // The input pointer that went down first and is still down (whether or not it hit a widget):
    // the only one that presses widgets until it is lifted.
    std::optional<int> primaryPointer_;
    World* world_ = nullptr;  // set by the first Draw; systems live exactly as long as their world
    DrawList own_;
    DrawList* target_ = nullptr;
    bool guiOpen_ = false;
    GUISkin skin_;
    // Until a game picks its colour: the blue the scene's camera starts on.
    UiPalette palette_ = UiPalette::FromTheme({0.2f, 0.45f, 0.8f});
    std::vector<GuiBox> guiBoxes_;
};

}  // namespace engine
