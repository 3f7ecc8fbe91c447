/*
 * Computes, once in the constructor, a picture holding disc cells, line cells and a white block
 * side by side, with the shape only in the alpha channel. The cells are laid out first, since the
 * picture's size follows from them, and then filled. Disc and Line afterwards only look up a cell
 * through Place, which turns a size in pixels into texture coordinates and the half extent of the
 * quad to draw.
 */
#include "engine/render/backends/ShapeAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kMargin = 2;     // transparent pixels around each shape's rim, so filtering never bleeds
constexpr int kWhiteSide = 4;  // the white block, sampled at its middle
constexpr int kLineColumns = 4;

// Solid to half a pixel within the edge, fading out to half a pixel beyond it.
float Coverage(float edge, float distance) { return std::clamp(edge + 0.5f - distance, 0.0f, 1.0f); }
}  // namespace

ShapeAtlas::ShapeAtlas() {
    int x = 0;
    for (int i = 0; i < kDiscLevels; ++i) {
        Cell& c = discs_[i];
        c.size = std::exp2(static_cast<float>(i) / 2);
        c.w = c.h = static_cast<int>(std::ceil(2 * c.size)) + 2 * kMargin;
        c.x = x;
        x += c.w;
    }
    // The tallest line cell is 128 + 4 = 132 pixels, well under the last disc cell's 516, so the
    // disc alone can set the height.
    for (int i = 0; i < kLineLevels; ++i) {
        Cell& c = lines_[i];
        c.size = std::exp2(static_cast<float>(i) / 2);
        c.w = kLineColumns;
        c.h = static_cast<int>(std::ceil(c.size)) + 2 * kMargin;
        c.x = x;
        x += c.w;
    }
    const int whiteX = x;
    width = x + kWhiteSide;
    height = discs_[kDiscLevels - 1].h;
    // Transparent everywhere but the shapes and the block.
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0xFF);
    // Every fourth byte is alpha. The colour stays white even where nothing shows, so filtering
    // across a rim blends no dark fringe in.
    for (std::size_t at = 3; at < pixels.size(); at += 4) pixels[at] = 0;
    auto put = [this](int px, int py, float alpha) {
        const std::size_t at = (static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)) * 4;
        pixels[at + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
    };

    for (const Cell& c : discs_) {
        const float middle = static_cast<float>(c.w) / 2;
        for (int py = 0; py < c.h; ++py)
            for (int px = 0; px < c.w; ++px) {
                const float d = std::hypot(static_cast<float>(px) + 0.5f - middle, static_cast<float>(py) + 0.5f - middle);
                put(c.x + px, py, Coverage(c.size, d));
            }
    }
    for (const Cell& c : lines_) {
        const float middle = static_cast<float>(c.h) / 2;
        for (int py = 0; py < c.h; ++py)
            for (int px = 0; px < c.w; ++px)
                put(c.x + px, py, Coverage(c.size / 2, std::fabs(static_cast<float>(py) + 0.5f - middle)));
    }
    for (int py = 0; py < kWhiteSide; ++py)
        for (int px = 0; px < kWhiteSide; ++px) put(whiteX + px, py, 1);
    // Two pixels into the four-pixel block, so filtering there reads only white neighbours.
    whiteU = (static_cast<float>(whiteX) + kWhiteSide / 2.0f) / static_cast<float>(width);
    whiteV = (kWhiteSide / 2.0f) / static_cast<float>(height);
}

// Cells must be in ascending order of size; the check against the last one guarantees that the
// search ends. The half extent covers the margin too, scaled along with the shape: radius 100
// takes the 128 cell, 260 pixels high, and gives 130 * 100 / 128 = 101.6.
std::optional<ShapeAtlas::Placed> ShapeAtlas::Place(const Cell* cells, int count, float size, float w, float h) {
    if (!(size > 0) || size > cells[count - 1].size) return std::nullopt;
    const Cell* cell = cells;
    while (cell->size < size) ++cell;
    const float across = static_cast<float>(cell->h);
    return Placed{{static_cast<float>(cell->x) / w, 0, static_cast<float>(cell->w) / w, across / h},
                  across / 2 * size / cell->size};
}

std::optional<ShapeAtlas::Placed> ShapeAtlas::Disc(float radius) const {
    return Place(discs_, kDiscLevels, radius, static_cast<float>(width), static_cast<float>(height));
}

std::optional<ShapeAtlas::Placed> ShapeAtlas::Line(float lineWidth) const {
    return Place(lines_, kLineLevels, std::max(lineWidth, 1.0f), static_cast<float>(width), static_cast<float>(height));
}

}  // namespace engine
