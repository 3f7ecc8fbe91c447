/*
 * Turns a sprite, its colour and its object's position and scale into at most one drawing command
 * a frame. look() decides between nothing, a smooth disc and the textured picture, and Render
 * follows that choice. BoxOf supplies the world box that both of them and bounds() share.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/data/Register.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace engine {

const bool SpriteRenderer::registered_ =
    RegisterComponent<SpriteRenderer, Renderer>("engine.SpriteRenderer", "engine", [](auto& t) {
        t.Field("sprite", &SpriteRenderer::sprite_);
        t.Field("color", &SpriteRenderer::color_);
        t.Field("flipX", &SpriteRenderer::flipX_);
        t.Field("flipY", &SpriteRenderer::flipY_);
    });

namespace {
// The sprite's box in world units: lower left corner and signed size (a negative scale flips it).
struct SpriteBox {
    Vector2 corner, size;
    float z;
};

// The pivot stays on the object's position whatever the sign of the scale. A rect 200 pixels wide
// at 100 pixels per unit, with scale x -1 and pivot 0.5, gives width -2 and a corner 1 to the
// right of the position.
SpriteBox BoxOf(const Sprite& s, const Transform& t) {
    const Vector3 p = t.position();
    const Vector3 scale = t.lossyScale();
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100;
    const Vector2 size{s.rect.width / ppu * scale.x, s.rect.height / ppu * scale.y};
    return {{p.x - s.pivot.x * size.x, p.y - s.pivot.y * size.y}, size, p.z};
}
}  // namespace

Bounds SpriteRenderer::bounds() const {
    if (!sprite_) return {transform().position(), {}};
    const SpriteBox box = BoxOf(*sprite_, transform());
    return {{box.corner.x + box.size.x * 0.5f, box.corner.y + box.size.y * 0.5f, box.z},
            {std::fabs(box.size.x), std::fabs(box.size.y), 0}};
}

SpriteRenderer::Look SpriteRenderer::look() const {
    Look look;
    if (!sprite_) return look;
    const Sprite& s = *sprite_;
    const Color tint = color_ * materialColor();
    if (tint.a <= 0) return look;
    const SpriteBox box = BoxOf(s, transform());
    // Also keeps the divisions by rect.width and rect.height below from dividing by zero.
    if (box.size.x == 0 || box.size.y == 0) return look;
    if (s.discRadius <= 0) {
        if (s.texture) look.form = Look::Form::Picture;
        return look;
    }
    look.form = Look::Form::Disc;
    look.pivotOffset = {s.pivot.x * box.size.x, s.pivot.y * box.size.y};
    look.halfSize = box.size * 0.5f;
    // World units per picture pixel, averaged over both axes.
    const float unitsPerPixel = (std::fabs(box.size.x) / s.rect.width + std::fabs(box.size.y) / s.rect.height) * 0.5f;
    // A 64 by 64 rect at 100 pixels per unit and scale 2 gives 1.28 / 64 = 0.02 units per pixel,
    // so discRadius 32 becomes 0.64.
    look.radius = s.discRadius * unitsPerPixel;
    look.color = tint * s.discColor;
    return look;
}

void SpriteRenderer::Render(DrawList& out, const CameraView& view) const {
    const Look shape = look();
    if (shape.form == Look::Form::Disc) DrawDisc(out, view, shape, transform().position());
    if (shape.form != Look::Form::Picture) return;
    // A Picture look implies that sprite and texture are both set.
    const Sprite& s = *sprite_;
    const Color tint = color_ * materialColor();
    const SpriteBox box = BoxOf(s, transform());
    const Vector2 a = view.ToScreen({box.corner.x, box.corner.y, 0});
    const Vector2 b = view.ToScreen({box.corner.x + box.size.x, box.corner.y + box.size.y, 0});
    // The corners may come out in either order on screen, for one after a negative scale; the
    // mirroring is left to uv.
    const Vector2 topLeft{std::fmin(a.x, b.x), std::fmin(a.y, b.y)};
    const Vector2 size{std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    const float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
    Rect uv{s.rect.x / tw, s.rect.y / th, s.rect.width / tw, s.rect.height / th};
    // A flip and a negative scale cancel out. Mirroring starts at the far edge with a negative
    // width: x 0.25, width 0.5 becomes x 0.75, width -0.5.
    if (flipX_ != (box.size.x < 0)) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (flipY_ != (box.size.y < 0)) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    out.Quad(topLeft, size, tint, s.texture, uv);
}

}  // namespace engine
