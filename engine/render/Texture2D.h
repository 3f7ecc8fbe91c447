#pragma once
// A picture in memory (RGBA, 8 bits a channel, rows top to bottom) and a sprite cut from it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Texture2D {
public:
    // Fills `rgba` (width * height * 4 bytes, transparent black) with the picture; false when it
    // cannot, having said why.
    using PixelSource = std::function<bool(std::uint8_t* rgba)>;

    Texture2D(int width, int height);
    // A picture whose size is known (a file's header) and whose pixels are made on first use: a
    // picture nothing draws or reads (a flag in a closed panel, any with nothing drawn) costs
    // neither the decoding nor the memory. One that fails to decode stays transparent.
    Texture2D(int width, int height, PixelSource source);
    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    std::vector<std::uint8_t>& pixels() { return Pixels(); }
    const std::vector<std::uint8_t>& pixels() const { return Pixels(); }
    // Makes the pixels now if they are still to be made; false when they could not be.
    bool Decode() const;
    bool decoded() const { return !source_; }
    // Bumped on every change, so backends know when to upload again.
    std::uint64_t version() const { return version_; }
    void MarkChanged() { ++version_; }

private:
    std::vector<std::uint8_t>& Pixels() const {
        if (source_) Decode();
        return pixels_;
    }

    int width_, height_;
    mutable std::vector<std::uint8_t> pixels_;
    mutable PixelSource source_;
    mutable bool failed_ = false;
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
