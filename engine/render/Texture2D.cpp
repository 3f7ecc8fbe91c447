/*
 * Stores RGBA pixels, made at once or by a source that runs on first use, and builds sprites over
 * whole textures. Access from outside goes through Pixels(), which runs Decode while a source is
 * still waiting.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 0) {}

Texture2D::Texture2D(int width, int height, PixelSource source)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), source_(std::move(source)) {}

bool Texture2D::Decode() const {
    if (!source_) return !failed_;
    // The source is cleared before it is called, so it runs at most once, even if it fails. A
    // moved-from std::function may still hold something, hence the explicit nullptr.
    const PixelSource source = std::move(source_);
    source_ = nullptr;
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    if (!source(pixels_.data())) {
        failed_ = true;
        std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});  // nothing half made
    }
    return !failed_;
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p = &Pixels()[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
    // A write outside the picture is dropped, whereas GetPixel reads the nearest edge pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &Pixels()[(static_cast<std::size_t>(y) * width_ + x) * 4];
    // Rounds to the nearest step: 0.5 gives 127.5, stored as 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    p[0] = byte(c.r);
    p[1] = byte(c.g);
    p[2] = byte(c.b);
    p[3] = byte(c.a);
    MarkChanged();
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->name = texture->name;
    // Moved only after its size and name were read, since the move empties texture.
    s->texture = std::move(texture);
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace engine
