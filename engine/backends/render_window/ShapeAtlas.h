#pragma once
// Antialiased shapes drawn into one picture, so that a window sends every disc and line as one
// quad and all of them, with plain quads, in one call: discs of radii from 1 to 64 pixels, each
// cell 4.4 % larger than the last; the profile across lines of widths from 1 to 64 pixels,
// likewise; and a white block for plain fills. A shape is drawn from the next larger cell, scaled
// down by at most 4.4 %, so a texel stays about a pixel and the nearest texel may be sampled
// (much cheaper than filtering where a browser draws in software).
//
// A cell is drawn the first time its size is asked for, not all at start-up: a game draws a few
// sizes in its first frames, and a slow phone would spend a long moment on the rest. The window
// uploads what was drawn (TakeDrawn) before it draws with it.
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
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;  // in pixels of the picture
    };

    ShapeAtlas();
    int width = 0, height = 0;
    // A byte a pixel, the alpha of white: a quarter of the picture's RGBA, which a slow phone's
    // first touch of fresh memory makes a long moment at start-up.
    std::vector<std::uint8_t> coverage;
    float whiteU = 0, whiteV = 0;  // the middle of the white block

    // `area` as the window uploads it: RGBA rows, white with the coverage as alpha.
    std::vector<std::uint8_t> Rgba(const Area& area) const;

    // The cell for a disc of `radius` pixels, drawn if it was not yet; none beyond the largest.
    std::optional<Placed> Disc(float radius);
    // The cell for a line `width` pixels wide (at least 1), drawn if it was not yet: its profile
    // runs down the cell, from one edge of the line to the other; sample it along the cell's
    // middle column.
    std::optional<Placed> Line(float width);
    // The areas of the picture drawn since the last call (the white block comes first); clears them.
    std::vector<Area> TakeDrawn();
    bool HasDrawn() const { return !drawn_.empty(); }

private:
    struct Cell {
        int x = 0, y = 0, w = 0, h = 0;
        float size = 0;  // radius of a disc, width of a line
        bool drawn = false;
    };
    Cell* Find(Cell* cells, int count, float size);
    Placed PlaceOf(const Cell& cell, float size) const;
    void DrawDisc(Cell& cell);
    void DrawLine(Cell& cell);
    void Put(int px, int py, float alpha);
    Cell discs_[kDiscLevels];
    Cell lines_[kLineLevels];
    std::vector<Area> drawn_;
};

}  // namespace engine
