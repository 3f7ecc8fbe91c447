#pragma once
// Colours written as hexadecimal bytes, "RRGGBB" or "RRGGBBAA" (scene data, the facade's helper).
#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// The colour of exactly six or eight hexadecimal digits (alpha 1 for six); nullopt otherwise.
std::optional<Color> ParseHexColor(std::string_view digits);

}  // namespace engine
