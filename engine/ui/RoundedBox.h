#pragma once
// A filled rectangle with rounded corners in the draw list's shapes: three quads and four discs,
// each disc clipped to its corner, so a translucent fill covers every pixel once.
#include "engine/math/Color.h"

namespace engine {

class DrawList;

// `box` in pixels (y down), snapped to whole pixels so the pieces meet edge to edge; the radius is
// kept within half the shorter side. A radius under one pixel is a plain quad.
void AppendRoundedBox(DrawList& out, Rect box, float radiusPx, Color color);

// The soft shadow a card casts, to draw just before the card: UiShape's drop and spread, with
// `unitPx` pixels to a canvas unit.
void AppendCardShadow(DrawList& out, Rect card, float radiusPx, float unitPx, Color shade);

}  // namespace engine
