#pragma once
// What a frame draws, in screen pixels with y growing downwards, in drawing order. World
// renderers and the UI fill it; a backend (window, offscreen picture, none) turns it into pixels.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Texture2D;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
// Line ends: cut square at the end points, or rounded by half the width beyond them.
enum class LineCap { Butt, Round };

struct TextStyle {
    int fontSize = 24;         // pixels
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color = Color::white();
    bool wrap = true;
};

struct DrawCommand {
    enum class Kind { Circle, Line, Quad, Text, PushClip, PopClip };
    Kind kind = Kind::Quad;
    Vector2 a, b;             // Circle: centre; Line: ends; Quad/Text/Clip: a = top left, b = size
    float radius = 0;         // Circle
    float widthA = 0, widthB = 0;  // Line widths at a and b
    LineCap cap = LineCap::Butt;   // Line
    Color colorA, colorB;     // fill colour (Line: at a and b)
    std::shared_ptr<Texture2D> texture;  // Quad: optional picture, tinted by colorA
    Rect uv{0, 0, 1, 1};      // Quad: part of the texture (0..1, top left origin)
    std::string text;         // Text (UTF-8)
    TextStyle style;
};

class DrawList {
public:
    void Begin(int width, int height, Color background);
    int width() const { return width_; }
    int height() const { return height_; }
    Color background() const { return background_; }

    void Circle(Vector2 centre, float radius, Color color);
    void Line(Vector2 a, Vector2 b, float widthA, float widthB, Color colorA, Color colorB,
              LineCap cap = LineCap::Butt);
    void Quad(Vector2 topLeft, Vector2 size, Color tint, std::shared_ptr<Texture2D> texture = nullptr,
              Rect uv = {0, 0, 1, 1});
    void Text(Vector2 topLeft, Vector2 size, std::string text, const TextStyle& style);
    void PushClip(Vector2 topLeft, Vector2 size);
    void PopClip();

    const std::vector<DrawCommand>& commands() const { return commands_; }

private:
    std::vector<DrawCommand> commands_;
    int width_ = 0, height_ = 0;
    Color background_;
};

}  // namespace engine
