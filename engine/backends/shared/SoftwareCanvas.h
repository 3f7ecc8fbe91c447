#pragma once
// Draws a draw list into a picture in memory, on the CPU: antialiased discs, lines with width,
// (textured) quads with tint, and text, all blended over what is there (straight alpha).
// The offscreen backend and screenshots use it; it needs no window. Shapes are filled a row at a
// time: the runs of equal coverage inside a shape are blended as one span, and only the pixels
// at its edges have their coverage worked out one by one, to the same value per pixel.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {

class Texture2D;

class SoftwareCanvas {
public:
    // Draws into `target`, which must outlive the canvas.
    explicit SoftwareCanvas(Texture2D& target);

    // Fills the picture with the list's background, then draws its commands in order.
    void Draw(const DrawList& list);

    void Clear(Color color);
    void FillCircle(Vector2 centre, float radius, Color color);
    void FillLine(Vector2 a, Vector2 b, float widthA, float widthB, Color colorA, Color colorB, LineCap cap);
    void FillQuad(Vector2 topLeft, Vector2 size, Color tint, const Texture2D* texture, Rect uv);
    void DrawText(const DrawList& list, const DrawCommand& text);
    void PushClip(Vector2 topLeft, Vector2 size);
    void PopClip();

private:
    struct Box {
        int x0, y0, x1, y1;  // pixels x0..x1-1, y0..y1-1
    };
    Box Clipped(float left, float top, float right, float bottom) const;
    void Blend(int x, int y, Color color, float coverage);
    // Blend for the pixels x0..x1-1 of row y, all at one coverage.
    void BlendSpan(int y, int x0, int x1, Color color, float coverage);

    Texture2D& target_;
    std::vector<Box> clips_;  // the first one is the whole picture
    // The blend of one colour at one opacity over each opaque channel value, kept while the
    // spans that follow (the rows of one shape) use the same.
    struct SpanTable {
        Color color;
        float opacity = -1;
        std::array<std::array<std::uint8_t, 256>, 3> channels;
    };
    SpanTable table_;
};

}  // namespace engine
