#pragma once
// Antialiased shapes drawn once into one picture, so that a window sends every disc and line as
// one quad and all of them, with plain quads, in one call: discs of radii from 1 to 256 pixels,
// each cell 1.41 times the last; the profile across lines of widths from 1 to 128 pixels, likewise;
// and a white block for plain fills. A shape is drawn from the next larger cell, scaled down a
// little, so its fading rim stays about a pixel wide.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct ShapeAtlas {
    static constexpr int kDiscLevels = 17, kLineLevels = 15;

    struct Placed {
        Rect uv;     // the cell, in fractions of the picture
        float half;  // half the quad's side (a disc) or width (a line) for the size asked, in pixels
    };

    ShapeAtlas();
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // RGBA, 4 bytes a pixel: white, the coverage as alpha
    float whiteU = 0, whiteV = 0;      // the middle of the white block

    // The cell for a disc of `radius` pixels; none beyond the largest.
    std::optional<Placed> Disc(float radius) const;
    // The cell for a line `width` pixels wide (at least 1): its profile runs down the cell, from
    // one edge of the line to the other; sample it along the cell's middle column.
    std::optional<Placed> Line(float width) const;

private:
    struct Cell {
        int x = 0, w = 0, h = 0;  // a rectangle from column x, row 0
        float size = 0;           // radius of a disc, width of a line
    };
    static std::optional<Placed> Place(const Cell* cells, int count, float size, float w, float h);
    Cell discs_[kDiscLevels];
    Cell lines_[kLineLevels];
};

}  // namespace engine
