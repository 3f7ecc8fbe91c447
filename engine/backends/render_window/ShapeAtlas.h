#pragma once
// Antialiased shapes drawn once into one picture, so that a window sends every disc and line as
// one quad and all of them, with plain quads, in one call: discs of radii from 1 to 64 pixels,
// each cell 4.4 % larger than the last; the profile across lines of widths from 1 to 64 pixels,
// likewise; and a white block for plain fills. A shape is drawn from the next larger cell, scaled
// down by at most 4.4 %, so a texel stays about a pixel and the nearest texel may be sampled
// (much cheaper than filtering where a browser draws in software).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct ShapeAtlas {
    static constexpr int kLevelsPerDoubling = 16;
    static constexpr int kDiscLevels = 6 * kLevelsPerDoubling + 1, kLineLevels = 6 * kLevelsPerDoubling + 1;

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
        int x = 0, y = 0, w = 0, h = 0;
        float size = 0;  // radius of a disc, width of a line
    };
    std::optional<Placed> Place(const Cell* cells, int count, float size) const;
    Cell discs_[kDiscLevels];
    Cell lines_[kLineLevels];
};

}  // namespace engine
