/*
 * Shows a short message through one shared component. MakeText fills in the text, position and
 * visible flag and schedules the hiding; OnGUI then measures, places and draws the box on each
 * pass while the flag is set. A scene change or Dispose clears the flag but does not cancel the
 * scheduled step.
 */
#include "framework/ui/Toast.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "engine/input/Screen.h"
#include "engine/ui/GUI.h"
#include "framework/core/Veyra.h"

namespace VeyraEngine {

namespace {
constexpr float kScreenMargin = 4;
constexpr int kSmallestFontSize = 10;

// The instance is asked for only while a world is current; the static methods all test for null,
// so calling them without a world has no effect.
Toast* Current() { return engine::World::HasCurrent() ? Toast::Instance() : nullptr; }
}  // namespace

const bool Toast::registered_ =
    engine::RegisterComponent<Toast, engine::MonoBehaviour>("VeyraEngine.Toast", "VeyraEngine", [](auto& t) {
        t.Property("IsVisible", "bool");
        t.Property("Style", "engine.GUIStyle");
    });

void Toast::Awake() {
    show = false;
    text.clear();
    // The token is kept because OnDestroy needs it to remove this handler from an event that is
    // not owned by the toast.
    mSceneChangedToken = Veyra::onSceneChanged.Add([self = engine::Ref<Toast>(this)] {
        if (self) self->show = false;
    });
}

void Toast::OnDestroy() { Veyra::onSceneChanged.Remove(mSceneChangedToken); }

void Toast::MakeText(const std::string& text) { MakeText(text, LENGHT_SHORT, Position::BottomCenter); }

void Toast::MakeText(const std::string& text, float duration) { MakeText(text, duration, Position::BottomCenter); }

void Toast::MakeText(const std::string& text, Position position) { MakeText(text, LENGHT_SHORT, position); }

void Toast::MakeText(const std::string& text, float duration, Position position) {
    Toast* toast = Current();
    if (!toast) return;
    toast->show = true;
    toast->text = text;
    toast->_Position = position;
    // Not cancelled by a later toast: it hides whatever shows when it comes due.
    Veyra::After(duration, [self = engine::Ref<Toast>(toast)] {
        if (!self) return;
        self->show = false;
        self->text.clear();
    });
}

void Toast::Dispose() {
    if (Toast* toast = Current()) toast->show = false;
}

bool Toast::IsVisible() {
    const Toast* toast = Current();
    return toast && toast->show;
}

std::shared_ptr<engine::GUIStyle> Toast::Style() {
    const Toast* toast = Current();
    return toast ? toast->style : nullptr;
}

void Toast::Style(std::shared_ptr<engine::GUIStyle> style) {
    if (Toast* toast = Current()) toast->style = std::move(style);
}

engine::Rect Toast::Place(Position where, int screenWidth, int screenHeight, float w, float h) {
    const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
    // Integer division drops the odd pixel: on a screen 101 wide the half is 50, so a box 20 wide
    // starts at x = 40, not 40.5.
    const float halfW = static_cast<float>(screenWidth / 2), halfH = static_cast<float>(screenHeight / 2);
    float x = 0, y = 0;
    switch (where) {
        case Position::TopLeft: break;
        case Position::TopRight: x = W - w; break;
        case Position::TopCenter: x = halfW - 0.5f * w; break;
        case Position::BottomLeft: y = H - h; break;
        case Position::BottomRight: x = W - w; y = H - h; break;
        case Position::BottomCenter: x = halfW - 0.5f * w; y = H - h; break;
        case Position::Center: x = halfW - 0.5f * w; y = halfH - 0.5f * h; break;
        case Position::CenterLeft: y = halfH - 0.5f * h; break;
        case Position::CenterRight: x = W - w; y = halfH - 0.5f * h; break;
    }
    return {x, y, w, h};
}

void Toast::OnGUI() {
    if (!show) return;
    engine::GUISkin& skin = engine::GUI::skin();
    // Runs while no style is set, so a style given through Style() is left as it is, and passing
    // null there brings this setup back at the next draw.
    if (!style) {
        // The skin's shared style itself: every later box of this skin takes these settings too.
        style = skin.box;
        style->fontStyle = engine::FontStyle::Normal;
        style->fontSize = 18;
        style->alignment = engine::TextAnchor::MiddleCenter;
        style->border = {6, 6, 6, 6};
        style->normal.textColor = engine::Color::white();
    }
    engine::Vector2 size = skin.box->CalcSize(text);
    // One margin on each side: a screen 320 wide leaves 312.
    const float room = static_cast<float>(engine::Screen::width()) - 2 * kScreenMargin;
    // A screen no wider than the two margins has no room to scale to, so it takes the normal path
    // below and avoids a zero or negative font size.
    if (size.x > room && room > 0) {
        // Too long for a narrow screen: the same box in a smaller type, never off the edges.
        engine::GUIStyle fitted = *style;
        // An effective size of 18 with a text 390 wide and room for 312 gives 14.4, cut to 14;
        // results under 10 are raised to 10. The change is made on a copy, so the stored style
        // keeps its size for shorter texts.
        fitted.fontSize = std::max(kSmallestFontSize, static_cast<int>(style->effectiveFontSize() * room / size.x));
        size = fitted.CalcSize(text);
        size.y += 5;
        position = Place(_Position, engine::Screen::width(), engine::Screen::height(), size.x, size.y);
        engine::GUI::Box(position, text, fitted);
        return;
    }
    // Extra height goes on before placing, so that bottom and centred positions take it into
    // account.
    size.y += 5;
    position = Place(_Position, engine::Screen::width(), engine::Screen::height(), size.x, size.y);
    engine::GUI::Box(position, text, *style);
}

}  // namespace VeyraEngine
