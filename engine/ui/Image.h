#pragma once
// A sprite (or a plain tinted rectangle when there is none, its corners rounded when asked) drawn
// over its rectangle; the filled type shows only fillAmount of it, for bars and clock-like timers.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

namespace engine {

class Sprite;

class Image : public Graphic {
public:
    using Type = ImageType;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void sprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    Type type() const { return type_; }
    void type(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void fillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void fillOrigin(int origin) { fillOrigin_ = origin; }
    // 0..1; values outside are kept within it.
    float fillAmount() const;
    void fillAmount(float amount) { fillAmount_ = amount; }
    bool fillClockwise() const { return fillClockwise_; }
    void fillClockwise(bool on) { fillClockwise_ = on; }
    // Fits the sprite into the rectangle without stretching it, centred.
    bool preserveAspect() const { return preserveAspect_; }
    void preserveAspect(bool on) { preserveAspect_ = on; }
    // Canvas units; rounds a plain simple rectangle (a sprite brings its own shape).
    float cornerRadius() const { return cornerRadius_; }
    void cornerRadius(float r) { cornerRadius_ = r; }
    // A soft shadow under a rounded rectangle, in the palette's shadow colour: cards lift off the
    // dimmed screen.
    bool shadow() const { return shadow_; }
    void shadow(bool on) { shadow_ = on; }

    void Draw(DrawList& out, const GraphicPlacement& where) const override;

private:
    void DrawRounded(DrawList& out, const GraphicPlacement& where, Color tint) const;

    static const bool registered_;
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float cornerRadius_ = 0;
    bool shadow_ = false;
};

}  // namespace engine
