#pragma once
// A whole texture (or a part of it) drawn over the rectangle, for pictures that are not sprites.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture2D;

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void texture(std::shared_ptr<Texture2D> t) { texture_ = std::move(t); }
    // The part of the texture shown, 0..1 with the origin at the top left.
    Rect uvRect() const { return uvRect_; }
    void uvRect(Rect r) { uvRect_ = r; }

    void Draw(DrawList& out, const GraphicPlacement& where) const override;

private:
    static const bool registered_;
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
