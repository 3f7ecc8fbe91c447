#include "engine/render/backends/DiscAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kMargin = 2;      // transparent pixels around each disc's rim, so filtering never bleeds
constexpr int kWhiteSide = 4;   // the white block, sampled at its middle
}  // namespace

DiscAtlas::DiscAtlas() {
    int x = 0;
    for (int i = 0; i < kLevels; ++i) {
        Cell& c = cells_[i];
        c.radius = std::exp2(static_cast<float>(i) / 2);
        c.size = static_cast<int>(std::ceil(2 * c.radius)) + 2 * kMargin;
        c.x = x;
        x += c.size;
    }
    width = x + kWhiteSide;
    height = cells_[kLevels - 1].size;
    // Transparent everywhere but the discs and the block.
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0xFF);
    for (std::size_t at = 3; at < pixels.size(); at += 4) pixels[at] = 0;

    auto put = [this](int px, int py, float alpha) {
        const std::size_t at = (static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)) * 4;
        pixels[at + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    };
    // Solid to half a pixel within the edge, fading out to half a pixel beyond it.
    for (const Cell& c : cells_) {
        const float middle = static_cast<float>(c.size) / 2;
        for (int py = 0; py < c.size; ++py)
            for (int px = 0; px < c.size; ++px) {
                const float d = std::hypot(static_cast<float>(px) + 0.5f - middle, static_cast<float>(py) + 0.5f - middle);
                put(c.x + px, py, c.radius + 0.5f - d);
            }
    }
    for (int py = 0; py < kWhiteSide; ++py)
        for (int px = 0; px < kWhiteSide; ++px) put(x + px, py, 1);
    whiteU = (static_cast<float>(x) + kWhiteSide / 2.0f) / static_cast<float>(width);
    whiteV = (kWhiteSide / 2.0f) / static_cast<float>(height);
}

std::optional<DiscAtlas::Placed> DiscAtlas::Place(float radius) const {
    if (!(radius > 0) || radius > cells_[kLevels - 1].radius) return std::nullopt;
    const Cell* cell = &cells_[0];
    while (cell->radius < radius) ++cell;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float side = static_cast<float>(cell->size);
    return Placed{{static_cast<float>(cell->x) / w, 0, side / w, side / h}, side / 2 * radius / cell->radius};
}

}  // namespace engine
