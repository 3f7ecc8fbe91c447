/*
 * Draws a sprite or a plain tinted rectangle in one of three ways. A simple image with a corner
 * radius and no sprite becomes a rounded box, other simple images become a single quad, and the
 * remaining type goes to AppendFilledQuads. The last two share the texture region and the
 * aspect-fitted rectangle worked out beforehand.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Register.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RoundedBox.h"

namespace engine {

const bool Image::registered_ = RegisterComponent<Image, Graphic>("engine.Image", "engine", [](auto& t) {
    t.Field("sprite", &Image::sprite_);
    t.Field("type", &Image::type_);
    t.Field("fillMethod", &Image::fillMethod_);
    t.Field("fillOrigin", &Image::fillOrigin_);
    t.Field("fillAmount", &Image::fillAmount_);
    t.Field("fillClockwise", &Image::fillClockwise_);
    t.Field("preserveAspect", &Image::preserveAspect_);
    t.Field("cornerRadius", &Image::cornerRadius_);
    t.Field("shadow", &Image::shadow_);
});

float Image::fillAmount() const { return std::isfinite(fillAmount_) ? std::clamp(fillAmount_, 0.0f, 1.0f) : 0.0f; }

void Image::Draw(DrawList& out, const GraphicPlacement& where) const {
    Rect r = where.screen;
    const Color tint = Tint(where);
    // Leaving on an empty rectangle also keeps the aspect test below from dividing by a zero
    // height.
    if (r.width <= 0 || r.height <= 0 || tint.a <= 0) return;

    if (type_ == Type::Simple && !sprite_ && cornerRadius_ > 0) {
        DrawRounded(out, where, tint);
        return;
    }
    std::shared_ptr<Texture2D> texture;
    Rect uv{0, 0, 1, 1};
    if (sprite_ && sprite_->texture && sprite_->texture->width() > 0 && sprite_->texture->height() > 0) {
        texture = sprite_->texture;
        const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        // The sprite's rect is divided by the texture size: x 32 and width 64 in a texture 256
        // wide give 0.125 and 0.25.
        uv = {sprite_->rect.x / tw, sprite_->rect.y / th, sprite_->rect.width / tw, sprite_->rect.height / th};
    }
    if (preserveAspect_ && sprite_ && sprite_->rect.width > 0 && sprite_->rect.height > 0) {
        const float aspect = sprite_->rect.width / sprite_->rect.height;
        // A square sprite in a 200x100 rectangle has ratio 2 against 1, so the width shrinks to
        // 100 and x moves right by 50.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r = {r.x + (r.width - w) / 2, r.y, w, r.height};
        } else {
            const float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) / 2, r.width, h};
        }
    }
    if (type_ == Type::Simple) {
        out.Quad({r.x, r.y}, {r.width, r.height}, tint, std::move(texture), uv);
        return;
    }
    AppendFilledQuads(out, r, tint, texture, uv, {fillMethod_, fillOrigin_, fillAmount(), fillClockwise_});
}

void Image::DrawRounded(DrawList& out, const GraphicPlacement& where, Color tint) const {
    // A mirrored transform can make the scale negative; the radius must not follow it.
    const float unit = std::fabs(where.pixelScale.y);
    const float radius = cornerRadius_ * unit;
    if (shadow_ && where.palette) {
        const Color shade = where.palette->shadow;
        // The shadow colour does not pass through Tint, so the groups' alpha is applied here for
        // it to fade along with the box.
        AppendCardShadow(out, where.screen, radius, unit, shade.WithAlpha(shade.a * where.alpha));
    }
    AppendRoundedBox(out, where.screen, radius, tint);
}

}  // namespace engine
