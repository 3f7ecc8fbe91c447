/*
 * Packs discs, lines and a white block into one coverage picture meant for use as a texture. The
 * constructor fixes every cell's place but draws only the white block; Disc and Line pick the
 * smallest cell at least as large as asked, draw it at first use, and return its texture rectangle
 * with a scaled half extent. Each drawing adds its area to drawn_, which TakeDrawn hands over and
 * Rgba can turn into pixels.
 */
#include "engine/backends/render_window/ShapeAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr int kMargin = 1;     // transparent pixels around each shape's rim, so filtering never bleeds
constexpr int kWhiteSide = 4;  // the white block, sampled at its middle
// Coverage does not vary along a line, so a few equal columns are enough.
constexpr int kLineColumns = 4;
constexpr int kAtlasWidth = 1024;

// Solid to half a pixel within the edge, fading out to half a pixel beyond it.
float Coverage(float edge, float distance) { return std::clamp(edge + 0.5f - distance, 0.0f, 1.0f); }

// Left to right in rows as high as their tallest cell, largest first.
struct Shelves {
    int x = 0, y = 0, rowHeight = 0;
    void Place(int w, int h, int& atX, int& atY) {
        // A cell that would cross the right edge opens a new row: at x 1000, a cell 30 wide moves
        // to x 0 below the tallest cell so far.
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
    // Sizes grow with the index, so counting down places the largest first while the array stays
    // ascending, as Find needs.
    for (int i = kDiscLevels - 1; i >= 0; --i) {
        Cell& c = discs_[i];
        c.size = std::exp2(static_cast<float>(i) / kLevelsPerDoubling);
        // Level 0 has radius 1: 2 pixels across plus a margin on each side make a 4x4 cell.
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
    width = kAtlasWidth;
    height = shelves.height();
    coverage.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);  // clear until drawn
    for (int ty = 0; ty < kWhiteSide; ++ty)
        for (int tx = 0; tx < kWhiteSide; ++tx) Put(whiteX + kMargin + tx, whiteY + kMargin + ty, 1);
    drawn_.push_back({whiteX, whiteY, kWhiteSide + 2 * kMargin, kWhiteSide + 2 * kMargin});
    // The block's middle lies 2 texels from its edges, so filtering there mixes white with white.
    whiteU = (static_cast<float>(whiteX + kMargin) + kWhiteSide / 2.0f) / static_cast<float>(width);
    whiteV = (static_cast<float>(whiteY + kMargin) + kWhiteSide / 2.0f) / static_cast<float>(height);
}

void ShapeAtlas::Put(int px, int py, float alpha) {
    coverage[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)] =
        static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
}

std::vector<std::uint8_t> ShapeAtlas::Rgba(const Area& area) const {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h) * 4, 0xFF);
    // Colour stays white and only each pixel's fourth byte, from index 3 on, takes the coverage.
    std::size_t to = 3;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = area.x; x < area.x + area.w; ++x, to += 4) rgba[to] = coverage[row + static_cast<std::size_t>(x)];
    }
    return rgba;
}

namespace {
// Measured from the pixel's centre: across 4 pixels the results are -1.5, -0.5, 0.5 and 1.5.
float FromMiddle(int at, int across) { return static_cast<float>(at) + 0.5f - static_cast<float>(across) / 2; }
}  // namespace

void ShapeAtlas::DrawDisc(Cell& c) {
    for (int ty = 0; ty < c.h; ++ty)
        for (int tx = 0; tx < c.w; ++tx)
            Put(c.x + tx, c.y + ty, Coverage(c.size, std::hypot(FromMiddle(tx, c.w), FromMiddle(ty, c.h))));
    c.drawn = true;
    drawn_.push_back({c.x, c.y, c.w, c.h});
}

void ShapeAtlas::DrawLine(Cell& c) {
    for (int ty = 0; ty < c.h; ++ty)
        for (int tx = 0; tx < c.w; ++tx) Put(c.x + tx, c.y + ty, Coverage(c.size / 2, std::fabs(FromMiddle(ty, c.h))));
    c.drawn = true;
    drawn_.push_back({c.x, c.y, c.w, c.h});
}

ShapeAtlas::Cell* ShapeAtlas::Find(Cell* cells, int count, float size) {
    // The negated test refuses NaN as well as zero and below; the upper limit guarantees that the
    // search finds a cell.
    if (!(size > 0) || size > cells[count - 1].size) return nullptr;
    return std::partition_point(cells, cells + count, [size](const Cell& c) { return c.size < size; });
}

ShapeAtlas::Placed ShapeAtlas::PlaceOf(const Cell& cell, float size) const {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float across = static_cast<float>(cell.h);
    // The rectangle includes the margin, so the extent must too: a disc cell of size 4 is 10 high,
    // and asked for radius 3 it gives 5 * 3 / 4 = 3.75, which puts the rim at 3.
    return Placed{{static_cast<float>(cell.x) / w, static_cast<float>(cell.y) / h, static_cast<float>(cell.w) / w,
                   static_cast<float>(cell.h) / h},
                  across / 2 * size / cell.size};
}

std::optional<ShapeAtlas::Placed> ShapeAtlas::Disc(float radius) {
    Cell* cell = Find(discs_, kDiscLevels, radius);
    if (!cell) return std::nullopt;
    if (!cell->drawn) DrawDisc(*cell);
    return PlaceOf(*cell, radius);
}

std::optional<ShapeAtlas::Placed> ShapeAtlas::Line(float lineWidth) {
    // Widths below 1, zero and negative ones included, use the one-pixel line.
    const float size = std::max(lineWidth, 1.0f);
    Cell* cell = Find(lines_, kLineLevels, size);
    if (!cell) return std::nullopt;
    if (!cell->drawn) DrawLine(*cell);
    return PlaceOf(*cell, size);
}

// The exchange leaves drawn_ empty, so an area is handed over once per drawing; the first call
// includes the white block.
std::vector<ShapeAtlas::Area> ShapeAtlas::TakeDrawn() { return std::exchange(drawn_, {}); }

}  // namespace engine
