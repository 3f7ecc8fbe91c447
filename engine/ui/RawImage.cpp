/*
 * Draws a region of a texture as one tinted quad, skipping empty rectangles and fully transparent
 * tints. The uvRect goes to the draw list as stored, without clamping to 0..1.
 */
#include "engine/ui/RawImage.h"

#include "engine/data/Register.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace engine {

const bool RawImage::registered_ = RegisterComponent<RawImage, Graphic>("engine.RawImage", "engine", [](auto& t) {
    t.Field("texture", &RawImage::texture_);
    t.Field("uvRect", &RawImage::uvRect_);
});

void RawImage::Draw(DrawList& out, const GraphicPlacement& where) const {
    const Rect& r = where.screen;
    const Color tint = Tint(where);
    if (r.width <= 0 || r.height <= 0 || tint.a <= 0) return;
    out.Quad({r.x, r.y}, {r.width, r.height}, tint, texture_, uvRect_);
}

}  // namespace engine
