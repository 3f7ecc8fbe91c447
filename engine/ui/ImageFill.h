#pragma once
// The part of a filled image that shows: a share of the rectangle cut off horizontally, vertically
// or like a clock hand sweeping round the centre, written to a draw list as axis-aligned quads with
// the matching part of the picture (the draw list has no other shapes a texture can fill).
#include <memory>

#include "engine/math/Color.h"

namespace engine {

class DrawList;
class Texture2D;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.

struct FillSpec {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    float amount = 1;       // 0..1
    bool clockwise = true;  // Radial360 only
};

// `screen` in pixels (y down); `uv` the part of `texture` the whole rectangle shows (top left origin).
void AppendFilledQuads(DrawList& out, Rect screen, Color tint, const std::shared_ptr<Texture2D>& texture, Rect uv,
                       const FillSpec& fill);

}  // namespace engine
