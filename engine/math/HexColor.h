#pragma once
// Colours written as hexadecimal bytes, "RRGGBB" or "RRGGBBAA" (scene data, the facade's helper).
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// The colour of exactly six or eight hexadecimal digits (alpha 1 for six); nullopt otherwise.
std::optional<Color> ParseHexColor(std::string_view digits);
// "#RRGGBB" of the colour's red, green and blue (clamped to 0..1, rounded), as CSS writes it.
std::string CssHexColor(Color colour);

}  // namespace engine
