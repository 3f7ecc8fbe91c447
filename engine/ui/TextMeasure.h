#pragma once
// The extent of a text's line boxes, in pixels, as the GUI lays it out.
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {

// On one line per line break, or wrapped at wrapWidth pixels when it is positive.
Vector2 MeasureText(std::string_view text, int fontSize, FontStyle style, int wrapWidth = 0);
// The largest size from `largest` down to `smallest` at which the text, wrapped at the box's
// width, fits the box with no word cut between its letters and no character alone on its last
// line, its line boxes and its ink (placed by `alignment`) inside; `smallest` when none does.
// Long words of some languages (Tamil, German) need it where a box was made for English.
int FittingFontSize(std::string_view text, int largest, int smallest, FontStyle style, Vector2 box,
                    TextAnchor alignment = TextAnchor::MiddleCenter);

}  // namespace engine
