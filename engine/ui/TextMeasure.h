#pragma once
// The extent of a text on one line per line break, in pixels, as the GUI lays it out.
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {

Vector2 MeasureText(std::string_view text, int fontSize, FontStyle style);
// The largest size from `largest` down to `smallest` at which the text, wrapped at the box's
// width, fits the box with no word cut between its letters and no character alone on its last
// line; `smallest` when none does. Long
// words of some languages (Tamil, German) need it where a box was made for English.
int FittingFontSize(std::string_view text, int largest, int smallest, FontStyle style, Vector2 box);

}  // namespace engine
