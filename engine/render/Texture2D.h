#pragma once
// A picture in memory (RGBA, 8 bits a channel, rows top to bottom) and a sprite cut from it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Texture2D {
public:
    Texture2D(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Bumped on every change, so backends know when to upload again.
    std::uint64_t version() const { return version_; }
    void MarkChanged() { ++version_; }

private:
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

class Sprite {
public:
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;                  // pixels of the texture, origin at the top left
    Vector2 pivot{0.5f, 0.5f};  // 0..1 of the rect, origin at the bottom left
    float pixelsPerUnit = 100;
    // Above 0 when the picture is a plain round disc centred in the rect, of this radius in rect
    // pixels and this colour: renderers then draw a smooth circle of any size instead of scaling
    // the picture (see DiscShape.h).
    float discRadius = 0;
    Color discColor = Color::white();
    // A sprite over the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100);
    // Size in world units.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace engine
