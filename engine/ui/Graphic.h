#pragma once
// Base of every UI element that draws: a colour (its own, or its role's in the UI's palette, which
// follows the game's theme), and whether pointer hits stop at it.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiStyle.h"

namespace engine {

class DrawList;

// Where and how one graphic is drawn this frame.
struct GraphicPlacement {
    Rect screen;                         // pixels, y growing downwards
    Vector2 pixelScale;                  // screen pixels per canvas unit (canvas scale times the transforms' scales)
    float alpha = 1;                     // the canvas groups above it
    float shade = 1;                     // below 1 while the widget it belongs to is held down
    const UiPalette* palette = nullptr;  // the UI's palette, for graphics that take a role
};

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void color(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool on) { raycastTarget_ = on; }
    // None: `color` as set; else the palette's colour for the role, whatever `color` holds.
    UiRole role() const { return role_; }
    void role(UiRole r) { role_ = r; }

    virtual void Draw(DrawList& out, const GraphicPlacement& where) const = 0;

protected:
    // The colour (own or the role's) times the groups' alpha, darkened by the pressed shade.
    Color Tint(const GraphicPlacement& where) const {
        const Color c = role_ != UiRole::None && where.palette ? (*where.palette)[role_] : color_;
        return {c.r * where.shade, c.g * where.shade, c.b * where.shade, c.a * where.alpha};
    }

private:
    static const bool registered_;
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    UiRole role_ = UiRole::None;
};

}  // namespace engine
