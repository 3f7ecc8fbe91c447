#pragma once
// Draws a sprite at its object's position, scaled by the object's scale (rotation is not drawn:
// the game's pictures are round). The drawn colour is color × the shared material's colour.
#include <cstdint>
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void sprite(std::shared_ptr<Sprite> s) {
        sprite_ = std::move(s);
        DrawingChanged();
    }
    Color color() const { return color_; }
    void color(Color c) {
        color_ = c;
        DrawingChanged();
    }
    bool flipX() const { return flipX_; }
    void flipX(bool on) {
        flipX_ = on;
        DrawingChanged();
    }
    bool flipY() const { return flipY_; }
    void flipY(bool on) {
        flipY_ = on;
        DrawingChanged();
    }
    // The world box the sprite covers; empty without a sprite.
    Bounds bounds() const;

    Rank rank() const override { return Rank::Sprite; }
    void Render(DrawList& out, const CameraView& view) const;

    // How it draws, from all but its position: nothing, a disc (the round pictures, most of a
    // frame) or the picture. It changes only when a setter says so (Renderer::ReportChangesTo),
    // with the material's colour, and with the transform's scaleStamp() (and a parent's scale),
    // so a batch of many discs may keep it between frames.
    struct Look {
        enum class Form : std::uint8_t { Nothing, Disc, Picture };
        Form form = Form::Nothing;
        Vector2 pivotOffset, halfSize;  // Disc: the centre is the position - pivotOffset + halfSize
        float radius = 0;               // Disc: world units
        Color color;                    // Disc: with the material's tint
    };
    Look look() const;
    static void DrawDisc(DrawList& out, const CameraView& view, const Look& disc, Vector3 position) {
        const Vector2 centre{(position.x - disc.pivotOffset.x) + disc.halfSize.x,
                             (position.y - disc.pivotOffset.y) + disc.halfSize.y};
        out.Circle(view.ToScreen({centre.x, centre.y, 0}), disc.radius * view.pixelsPerUnit, disc.color);
    }

private:
    static const bool registered_;
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
