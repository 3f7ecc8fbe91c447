#pragma once
// Base of every UI element that draws: a colour, and whether pointer hits stop at it.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class DrawList;

// Where and how one graphic is drawn this frame.
struct GraphicPlacement {
    Rect screen;          // pixels, y growing downwards
    Vector2 pixelScale;   // screen pixels per canvas unit (canvas scale times the transforms' scales)
    float alpha = 1;      // the canvas groups above it
    float shade = 1;      // below 1 while the widget it belongs to is held down
};

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void color(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool on) { raycastTarget_ = on; }

    virtual void Draw(DrawList& out, const GraphicPlacement& where) const = 0;

protected:
    // `color` times the groups' alpha, darkened by the pressed shade.
    Color Tint(const GraphicPlacement& where) const {
        return {color_.r * where.shade, color_.g * where.shade, color_.b * where.shade, color_.a * where.alpha};
    }

private:
    static const bool registered_;
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
