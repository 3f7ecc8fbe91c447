#pragma once
// Where keyboard focus goes among controls laid out on screen (rectangles in screen pixels, y
// down). Orders come from positions alone, so they follow whatever the layout is, mirrored layouts
// included.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class FocusDirection { Left, Right, Up, Down };

// Reading order: rows from the top (controls centred within each other's height share one),
// each row from the left, or from the right for a language written right to left. Indices into
// `controls`.
std::vector<std::size_t> FocusReadingOrder(std::span<const Rect> controls, bool rightToLeft);

// The control nearest to `from` that lies that way (its centre beyond `from`'s centre), nearer
// along the way counting more than off to the side; nothing at the edge.
std::optional<std::size_t> FocusNeighbour(std::span<const Rect> controls, std::size_t from, FocusDirection way);

}  // namespace engine
