#include "framework/ui/Toast.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "engine/input/Screen.h"
#include "engine/ui/GUI.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/Veyra.h"

namespace VeyraEngine {

namespace {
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
    const float halfW = static_cast<float>(screenWidth / 2), halfH = static_cast<float>(screenHeight / 2);
    float x = 0, y = 0;
    switch (where) {
        case Position::TopLeft:
            break;
        case Position::TopRight:
            x = W - w;
            break;
        case Position::TopCenter:
            x = halfW - 0.5f * w;
            break;
        case Position::BottomLeft:
            y = H - h;
            break;
        case Position::BottomRight:
            x = W - w;
            y = H - h;
            break;
        case Position::BottomCenter:
            x = halfW - 0.5f * w;
            y = H - h;
            break;
        case Position::Center:
            x = halfW - 0.5f * w;
            y = halfH - 0.5f * h;
            break;
        case Position::CenterLeft:
            y = halfH - 0.5f * h;
            break;
        case Position::CenterRight:
            x = W - w;
            y = halfH - 0.5f * h;
            break;
    }
    return {x, y, w, h};
}

namespace {
// Sizes in points, so that a toast reads the same at any density.
constexpr float kEdgeMargin = 16;      // between a toast and the screen's edges
constexpr float kControlGap = 8;       // between a toast and the controls along the edge it sits at
constexpr float kExtraHeight = 5;      // added to the measured box
constexpr int kSmallestFontSize = 12;  // a long text shrinks to this, then wraps

float Pixels(float points) { return std::round(engine::Screen::PointsToPixels(points)); }

enum class Row { Top, Middle, Bottom };
Row RowOf(Toast::Position p) {
    using P = Toast::Position;
    if (p == P::TopLeft || p == P::TopRight || p == P::TopCenter) return Row::Top;
    if (p == P::BottomLeft || p == P::BottomRight || p == P::BottomCenter) return Row::Bottom;
    return Row::Middle;
}

// A toast at the top or the bottom keeps clear of the controls along that edge (a bar of
// buttons): those a tap reaches, shorter than a quarter of the screen, nearer the edge than their
// own height. Returns the box's top, moved off them.
float ClearOfEdgeControls(Row row, float y, float h, float screenHeight) {
    if (row == Row::Middle || !engine::World::HasCurrent()) return y;
    const float gap = Pixels(kControlGap);
    for (const auto& w : engine::World::Current().GetSystem<engine::UiSystem>().ListButtons()) {
        const engine::Rect& r = w.rect;
        if (!w.reachable || r.height <= 0 || r.height > screenHeight / 4) continue;
        if (row == Row::Bottom && screenHeight - (r.y + r.height) < r.height) y = std::min(y, r.y - gap - h);
        if (row == Row::Top && r.y < r.height) y = std::max(y, r.y + r.height + gap);
    }
    return y;
}
}  // namespace

void Toast::OnGUI() {
    if (!show) return;
    engine::GUISkin& skin = engine::GUI::skin();
    if (!style) {
        // The skin's shared style itself: every later box of this skin takes these settings too.
        style = skin.box;
        style->fontStyle = engine::FontStyle::Normal;
        style->fontSize = 18;
        style->alignment = engine::TextAnchor::MiddleCenter;
        style->border = {6, 6, 6, 6};
        style->normal.textColor = engine::Color::white();
    }
    const int W = engine::Screen::width(), H = engine::Screen::height();
    const float margin = Pixels(kEdgeMargin);
    const float room = static_cast<float>(W) - 2 * margin;
    engine::GUIStyle fitted = *style;
    engine::Vector2 size = skin.box->CalcSize(text);
    if (size.x > room && room > 0) {
        // Too long for a narrow screen: a smaller type, never below the readable size, then lines.
        fitted.fontSize = std::max(kSmallestFontSize, static_cast<int>(style->effectiveFontSize() * room / size.x));
        size = fitted.CalcSize(text);
        if (size.x > room) {
            fitted.wordWrap = true;
            size = fitted.CalcSize(text, static_cast<int>(room));
            size.x = std::min(size.x, room);
        }
    }
    size.y += Pixels(kExtraHeight);
    // The nine places of the table, on the screen less its margins.
    const int areaW = std::max(W - 2 * static_cast<int>(margin), 0),
              areaH = std::max(H - 2 * static_cast<int>(margin), 0);
    position = Place(_Position, areaW, areaH, size.x, size.y);
    position.x += margin;
    position.y = ClearOfEdgeControls(RowOf(_Position), position.y + margin, size.y, static_cast<float>(H));
    position.y = std::clamp(position.y, 0.0f, std::max(static_cast<float>(H) - size.y, 0.0f));
    engine::GUI::Box(position, text, fitted);
}

}  // namespace VeyraEngine
