/*
 * Draws immediate-mode boxes into the draw list that the current world's UiSystem offers, and does
 * nothing when there is no world or no list. A box goes out as shadow, background, then text, so
 * that each lies over the one before. Colours come from the palette when the style names a role,
 * else from the style itself.
 */
#include "engine/ui/GUI.h"

#include <string>

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/UiSystem.h"

namespace engine {

GUISkin& GUI::skin() {
    if (World::HasCurrent()) return World::Current().GetSystem<UiSystem>().skin();
    static GUISkin outsideAnyWorld;
    return outsideAnyWorld;
}

void GUI::Box(Rect r, std::string_view text, const GUIStyle& style) {
    UiSystem* ui = World::HasCurrent() ? &World::Current().GetSystem<UiSystem>() : nullptr;
    DrawList* out = ui ? ui->guiTarget() : nullptr;
    // The negated comparisons also turn away NaN sizes, which a test for <= 0 would let through.
    if (!out || !(r.width > 0) || !(r.height > 0)) return;
    ui->RecordGuiBox(text, r);
    const UiPalette& palette = ui->palette();
    const GUIStyleState& look = style.normal;
    const Color background = look.backgroundRole != UiRole::None ? palette[look.backgroundRole] : look.background;
    if (background.a > 0) {
        const float radius = Screen::PointsToPixels(style.cornerRadius);
        if (style.shadow)
            AppendCardShadow(*out, r, radius, Screen::PointsToPixels(UiShape::kUnitPoints), palette.shadow);
        AppendRoundedBox(*out, r, radius, background);
    }
    if (text.empty()) return;
    const RectOffset p = style.paddingPixels();
    // Padding can use up the box: 20 pixels wide with 12 on each side leaves -4, so only the
    // background is drawn.
    const float w = r.width - static_cast<float>(p.horizontal()), h = r.height - static_cast<float>(p.vertical());
    if (w <= 0 || h <= 0) return;
    TextStyle drawn = style.textStyle();
    if (look.textRole != UiRole::None) drawn.color = palette[look.textRole];
    out->Text({r.x + static_cast<float>(p.left), r.y + static_cast<float>(p.top)}, {w, h}, std::string(text), drawn);
}

void GUI::Box(Rect r, std::string_view text) { Box(r, text, *skin().box); }

}  // namespace engine
