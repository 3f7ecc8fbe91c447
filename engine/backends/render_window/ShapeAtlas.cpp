#include "engine/backends/render_window/ShapeAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kMargin = 1;     // transparent pixels around each shape's rim, so filtering never bleeds
constexpr int kWhiteSide = 4;  // the white block, sampled at its middle
constexpr int kLineColumns = 4;
constexpr int kAtlasWidth = 1024;

// Solid to half a pixel within the edge, fading out to half a pixel beyond it.
float Coverage(float edge, float distance) { return std::clamp(edge + 0.5f - distance, 0.0f, 1.0f); }

// Left to right in rows as high as their tallest cell, largest first.
struct Shelves {
    int x = 0, y = 0, rowHeight = 0;
    void Place(int w, int h, int& atX, int& atY) {
        if (x + w > kAtlasWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        atX = x;
        atY = y;
        x += w;
        rowHeight = std::max(rowHeight, h);
    }
    int height() const { return y + rowHeight; }
};
}  // namespace

ShapeAtlas::ShapeAtlas() {
    Shelves shelves;
    for (int i = kDiscLevels - 1; i >= 0; --i) {
        Cell& c = discs_[i];
        c.size = std::exp2(static_cast<float>(i) / kLevelsPerDoubling);
        c.w = c.h = static_cast<int>(std::ceil(2 * c.size)) + 2 * kMargin;
        shelves.Place(c.w, c.h, c.x, c.y);
    }
    for (int i = kLineLevels - 1; i >= 0; --i) {
        Cell& c = lines_[i];
        c.size = std::exp2(static_cast<float>(i) / kLevelsPerDoubling);
        c.w = kLineColumns;
        c.h = static_cast<int>(std::ceil(c.size)) + 2 * kMargin;
        shelves.Place(c.w, c.h, c.x, c.y);
    }
    int whiteX = 0, whiteY = 0;
    shelves.Place(kWhiteSide + 2 * kMargin, kWhiteSide + 2 * kMargin, whiteX, whiteY);
    whiteX += kMargin;
    whiteY += kMargin;
    width = kAtlasWidth;
    height = shelves.height();
    // Transparent everywhere but the shapes and the block.
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0xFF);
    for (std::size_t at = 3; at < pixels.size(); at += 4) pixels[at] = 0;
    auto put = [this](int px, int py, float alpha) {
        const std::size_t at = (static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)) * 4;
        pixels[at + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
    };
    auto fromMiddle = [](int at, int across) { return static_cast<float>(at) + 0.5f - static_cast<float>(across) / 2; };

    for (const Cell& c : discs_)
        for (int ty = 0; ty < c.h; ++ty)
            for (int tx = 0; tx < c.w; ++tx)
                put(c.x + tx, c.y + ty, Coverage(c.size, std::hypot(fromMiddle(tx, c.w), fromMiddle(ty, c.h))));
    for (const Cell& c : lines_)
        for (int ty = 0; ty < c.h; ++ty)
            for (int tx = 0; tx < c.w; ++tx) put(c.x + tx, c.y + ty, Coverage(c.size / 2, std::fabs(fromMiddle(ty, c.h))));
    for (int ty = 0; ty < kWhiteSide; ++ty)
        for (int tx = 0; tx < kWhiteSide; ++tx) put(whiteX + tx, whiteY + ty, 1);
    whiteU = (static_cast<float>(whiteX) + kWhiteSide / 2.0f) / static_cast<float>(width);
    whiteV = (static_cast<float>(whiteY) + kWhiteSide / 2.0f) / static_cast<float>(height);
}

std::optional<ShapeAtlas::Placed> ShapeAtlas::Place(const Cell* cells, int count, float size) const {
    if (!(size > 0) || size > cells[count - 1].size) return std::nullopt;
    const Cell* cell = std::partition_point(cells, cells + count, [size](const Cell& c) { return c.size < size; });
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float across = static_cast<float>(cell->h);
    return Placed{{static_cast<float>(cell->x) / w, static_cast<float>(cell->y) / h, static_cast<float>(cell->w) / w,
                   static_cast<float>(cell->h) / h},
                  across / 2 * size / cell->size};
}

std::optional<ShapeAtlas::Placed> ShapeAtlas::Disc(float radius) const { return Place(discs_, kDiscLevels, radius); }

std::optional<ShapeAtlas::Placed> ShapeAtlas::Line(float lineWidth) const {
    return Place(lines_, kLineLevels, std::max(lineWidth, 1.0f));
}

}  // namespace engine
