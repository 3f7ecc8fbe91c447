#pragma once
// Reading pictures the way a full-screen pass does: by (u, v) in 0..1, top left origin.
#include "engine/math/Color.h"

namespace engine {
class Texture2D;
}

namespace VeyraEngine {

// The nearest pixel, clamped at the edges.
engine::Color Sample(const engine::Texture2D& texture, float u, float v);
// Every pixel of `destination` from `source` at the same (u, v): a copy, scaled when the sizes differ.
void CopyScaled(const engine::Texture2D& source, engine::Texture2D& destination);
// Writes a pixel without bumping the picture's version (callers mark it changed once).
void WritePixel(engine::Texture2D& texture, int x, int y, engine::Color color);

}  // namespace VeyraEngine
