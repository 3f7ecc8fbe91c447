/*
 * Builds a rounded box from a full-width middle band, two narrower strips and four clipped discs,
 * all on whole pixels. The card shadow is the same shape, enlarged and moved down.
 */
#include "engine/ui/RoundedBox.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/ui/UiStyle.h"

namespace engine {

void AppendRoundedBox(DrawList& out, Rect box, float radiusPx, Color color) {
    const float x0 = std::round(box.x), y0 = std::round(box.y);
    const float x1 = std::round(box.xMax()), y1 = std::round(box.yMax());
    const float w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0 || color.a <= 0) return;
    // Rounded down so the pieces stay on whole pixels: a 10 by 7 box with radius 5 gets 3.
    const float r = std::floor(std::min({radiusPx, w / 2, h / 2}));
    if (!(r >= 1)) {
        out.Quad({x0, y0}, {w, h}, color);
        return;
    }
    out.Quad({x0, y0 + r}, {w, h - 2 * r}, color);
    out.Quad({x0 + r, y0}, {w - 2 * r, r}, color);
    out.Quad({x0 + r, y1 - r}, {w - 2 * r, r}, color);
    const Vector2 corners[4] = {{x0, y0}, {x1 - r, y0}, {x0, y1 - r}, {x1 - r, y1 - r}};
    const Vector2 centres[4] = {{x0 + r, y0 + r}, {x1 - r, y0 + r}, {x0 + r, y1 - r}, {x1 - r, y1 - r}};
    for (int i = 0; i < 4; ++i) {
        out.PushClip(corners[i], {r, r});
        out.Circle(centres[i], r, color);
        out.PopClip();
    }
}

void AppendCardShadow(DrawList& out, Rect card, float radiusPx, float unitPx, Color shade) {
    const float spread = UiShape::kShadowSpread * unitPx, drop = UiShape::kShadowOffset * unitPx;
    // At one pixel per unit the shadow starts 6 below the card's top, ends 10 below its bottom and
    // sticks out 4 at each side.
    AppendRoundedBox(out, {card.x - spread, card.y + drop, card.width + 2 * spread, card.height + spread},
                     radiusPx + spread, shade);
}

}  // namespace engine
