/*
 * Draws the replay's mark and its row of controls over each picture of the replay. Present reads
 * the density, reading direction, palette, icons and word while the replay's world is current,
 * copies the picture and goes on to Repaint. Repaint lays out, draws over a fresh copy and hands
 * that to the screen; it does not refresh what Present read, so a change there waits for the next
 * Present, while a change in the look shows at once. At tests points against the rectangles of the
 * last layout.
 */
#include "app/ReplayOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/TextLanguage.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/GUIStyle.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/UiSystem.h"
#include "framework/localization/QELLocalization.h"
#include "framework/localization/R3.h"

namespace wibblo {

namespace {
// Points: the tap target and more, the gaps between controls and from the screen's edges.
constexpr float kControlPoints = 52, kGapPoints = 10, kEdgePoints = 16, kMarkPoints = 12;
// About 10.67 points, so 32 pixels at a density of 3.
constexpr float kCornerPoints = 16 * 2.0f / 3.0f;  // the family's 16 canvas units on the narrowest phone
constexpr float kIconShare = 0.72f;                // of the control's side
constexpr int kMarkFontPoints = 18;
constexpr float kPressedShade = 0.78f;

// Alpha is left alone, so a pressed control darkens without letting more of the game through.
engine::Color Shaded(engine::Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }
}  // namespace

// The views point at string literals, so they stay valid however long a caller keeps them.
std::string_view ReplayControlName(ReplayControl control) {
    switch (control) {
        case ReplayControl::Pause:
            return "ReplayPause";
        case ReplayControl::Speed:
            return "ReplaySpeed";
        case ReplayControl::Sound:
            return "ReplaySound";
        case ReplayControl::Share:
            return "ReplayShare";
        case ReplayControl::Leave:
            break;
    }
    return "ReplayLeave";
}

// The look is held by reference: the caller's ReplayLook must outlive the overlay, and its changes
// are picked up by the next Repaint.
ReplayOverlay::ReplayOverlay(std::unique_ptr<engine::RenderBackend> screen, const ReplayLook& look)
    : screen_(std::move(screen)), look_(look) {}

void ReplayOverlay::Present(const engine::DrawList& frame) {
    // In the replay's frame: its screen, language, palette and assets.
    pixelsPerPoint_ = engine::Screen::pixelsPerPoint();
    rightToLeft_ = engine::TextLanguageIsRightToLeft();
    palette_ = engine::World::Current().GetSystem<engine::UiSystem>().palette();
    // Only the pause icon is tested, so a null one makes the next Present ask for all seven again.
    // The list below fills Icons by position and must keep the order of its fields.
    if (!icons_.pause) {
        auto load = [](const char* name) {
            return engine::Resources::Load<engine::Texture2D>(std::string("sprites/shell/") + name);
        };
        icons_ = {load("pause"),     load("play"),  load("faster"), load("sound_on"),
                  load("sound_off"), load("share"), load("leave")};
    }
    using VeyraEngine::Localization::QELLocalization;
    mark_ = QELLocalization::GetValueOf(VeyraEngine::Localization::R3::strings::TxtReplayMark.key()).value_or("Replay");
    picture_ = frame;
    Repaint();
}

void ReplayOverlay::Repaint() {
    // With no picture yet there is nothing to lay out, and At goes on finding no control.
    if (picture_.width() <= 0) return;
    Layout();
    // Drawing on a copy keeps picture_ free of the overlay; otherwise each Repaint would add
    // another mark and row on top of the last.
    shown_ = picture_;
    DrawOver(shown_);
    if (screen_) screen_->Present(shown_);
}

// Sizes are rounded to whole pixels before they are added up. At a density of 3 a control is 156
// and a gap 30, so five controls take 900; on a picture 1170 by 2532 the row starts at x 135, y
// 2328.
void ReplayOverlay::Layout() {
    const float px = pixelsPerPoint_;
    const float side = std::round(kControlPoints * px), gap = std::round(kGapPoints * px);
    const float n = static_cast<float>(kReplayControls.size());
    const float width = n * side + (n - 1) * gap;
    const float left = std::round((static_cast<float>(picture_.width()) - width) / 2);
    const float top = static_cast<float>(picture_.height()) - std::round(kEdgePoints * px) - side;
    for (std::size_t i = 0; i < kReplayControls.size(); ++i) {
        // Right to left, the row reads from the right: leave comes first, at the left.
        const std::size_t slot = rightToLeft_ ? kReplayControls.size() - 1 - i : i;
        // Only the place changes with the direction: rects_[i] still belongs to
        // kReplayControls[i]. RectOf indexes by the enum's value, so the array and the enum must
        // keep the same order.
        rects_[i] = {left + static_cast<float>(slot) * (side + gap), top, side, side};
    }
    // Built anew from the bare word each time, so the additions below never pile up.
    markText_ = mark_;
    // The literal is split because a hex escape takes every hex digit after it, and would swallow
    // the 2.
    if (look_.doubled)
        markText_ +=
            "  \xC3\x97"
            "2";
    if (look_.paused) markText_ += "  \xE2\x80\x96";
    engine::GUIStyle style;
    style.fontSize = kMarkFontPoints;
    markFont_ = static_cast<int>(std::round(kMarkFontPoints * px));
    const engine::Vector2 size = style.CalcSize(markText_);
    const float margin = std::round(kMarkPoints * px), pad = std::round(8 * px);
    // The text is centred in the card, so this leaves a full pad at each side and half a pad above
    // and below.
    const float w = size.x + 2 * pad, h = size.y + pad;
    markRect_ = {rightToLeft_ ? static_cast<float>(picture_.width()) - margin - w : margin, margin, w, h};
    laidOut_ = true;
}

// Pause shows what a tap would bring, play while paused; sound shows how things stand, off while
// muted.
std::shared_ptr<engine::Texture2D> ReplayOverlay::IconOf(ReplayControl control) const {
    switch (control) {
        case ReplayControl::Pause:
            return look_.paused ? icons_.play : icons_.pause;
        case ReplayControl::Speed:
            return icons_.faster;
        case ReplayControl::Sound:
            return look_.muted ? icons_.soundOff : icons_.soundOn;
        case ReplayControl::Share:
            return icons_.share;
        case ReplayControl::Leave:
            break;
    }
    return icons_.leave;
}

void ReplayOverlay::DrawOver(engine::DrawList& out) const {
    const float corner = std::round(kCornerPoints * pixelsPerPoint_);
    // The mark is a small card: the panels' colour and corner, over whatever the game draws.
    engine::AppendRoundedBox(out, markRect_, corner, palette_.card);
    engine::TextStyle text;
    text.fontSize = markFont_;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.color = palette_.text;
    text.wrap = false;
    out.Text({markRect_.x, markRect_.y}, {markRect_.width, markRect_.height}, markText_, text);

    for (std::size_t i = 0; i < kReplayControls.size(); ++i) {
        const ReplayControl control = kReplayControls[i];
        const engine::Rect& r = rects_[i];
        // Twice the speed, while on, wears the accent: the one control that is "on".
        engine::Color fill = control == ReplayControl::Speed && look_.doubled ? palette_.accent : palette_.button;
        // Shading comes after the choice of fill, so a held Speed keeps its accent, only darker.
        // An empty held equals no control.
        if (look_.held == control) fill = Shaded(fill, kPressedShade);
        engine::AppendRoundedBox(out, r, corner, fill);
        const float icon = std::round(r.width * kIconShare);
        // A control whose icon did not load still gets its box and still takes taps.
        if (auto picture = IconOf(control))
            out.Quad({r.x + (r.width - icon) / 2, r.y + (r.height - icon) / 2}, {icon, icon}, palette_.text, picture);
    }
}

std::optional<ReplayControl> ReplayOverlay::At(engine::Vector2 px) const {
    if (!laidOut_) return std::nullopt;
    for (std::size_t i = 0; i < kReplayControls.size(); ++i) {
        const engine::Rect& r = rects_[i];
        // The right and bottom edges are outside: a control at x 135, 156 wide, takes 135 up to
        // but not including 291. A point in a gap hits nothing.
        if (px.x >= r.x && px.x < r.x + r.width && px.y >= r.y && px.y < r.y + r.height) return kReplayControls[i];
    }
    return std::nullopt;
}

}  // namespace wibblo
