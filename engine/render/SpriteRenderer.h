#pragma once
// Draws a sprite at its object's position, scaled by the object's scale (rotation is not drawn:
// the game's pictures are round). The drawn colour is color × the shared material's colour.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void sprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    Color color() const { return color_; }
    void color(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void flipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void flipY(bool on) { flipY_ = on; }
    // The world box the sprite covers; empty without a sprite.
    Bounds bounds() const;

    Rank rank() const override { return Rank::Sprite; }
    void Render(DrawList& out, const CameraView& view) const;

private:
    static const bool registered_;
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
