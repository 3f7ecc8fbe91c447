#pragma once
// Antialiased discs drawn once into one picture, cells of radii from 1 to 256 pixels each 1.41
// times the last, beside a white block: a window draws each disc as one quad scaled down a little
// from the next larger cell (its rim stays about a pixel wide), and untextured shapes from the
// white block, so that discs, lines and plain quads share one texture and go out in one call.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct DiscAtlas {
    static constexpr int kLevels = 17;

    struct Placed {
        Rect uv;        // the cell, in fractions of the picture
        float halfSide;  // half the quad's side for the disc asked for, in pixels
    };

    DiscAtlas();
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // RGBA, 4 bytes a pixel: white, the coverage as alpha
    float whiteU = 0, whiteV = 0;       // the middle of the white block

    // The cell to scale for a disc of `radius` pixels; none beyond the largest cell.
    std::optional<Placed> Place(float radius) const;

private:
    struct Cell {
        int x = 0, size = 0;  // a square of `size` pixels from column x
        float radius = 0;
    };
    Cell cells_[kLevels];
};

}  // namespace engine
