#pragma once
// The extent of a text on one line per line break, in pixels, as the GUI lays it out.
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {

Vector2 MeasureText(std::string_view text, int fontSize, FontStyle style);

}  // namespace engine
