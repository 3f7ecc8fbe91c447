#pragma once
// What a frame draws, in screen pixels with y growing downwards, in drawing order. World
// renderers and the UI fill it; a backend (window, offscreen picture, none) turns it into pixels.
// Commands are plain data: pictures and texts sit in side tables of the list, named by index, and
// the tables keep their storage from frame to frame, so a steady frame allocates nothing.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Texture2D;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
// Line ends: cut square at the end points, or rounded by half the width beyond them.
enum class LineCap : std::uint8_t { Butt, Round };

struct TextStyle {
    int fontSize = 24;         // pixels
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color = Color::white();
    bool wrap = true;
};

// A text to draw: what the text backend lays out and turns into a picture.
struct TextItem {
    std::string text;  // UTF-8
    TextStyle style;
};

struct DrawCommand {
    enum class Kind : std::uint8_t { Circle, Line, Quad, Text, PushClip, PopClip };
    Kind kind = Kind::Quad;
    LineCap cap = LineCap::Butt;   // Line
    // Handles into the list's side tables, 0 for none: a Quad's picture (tinted by colorA), a
    // Text's text. Read them with DrawList::textureOf and textOf.
    std::uint32_t texture = 0;
    std::uint32_t text = 0;
    Vector2 a, b;                  // Circle: centre; Line: ends; Quad/Text/Clip: a = top left, b = size
    float radius = 0;              // Circle
    float widthA = 0, widthB = 0;  // Line widths at a and b
    Color colorA, colorB;          // fill colour (Line: at a and b)
    Rect uv{0, 0, 1, 1};           // Quad: part of the texture (0..1, top left origin)
};
static_assert(std::is_trivially_copyable_v<DrawCommand> && std::is_trivially_destructible_v<DrawCommand>);

class DrawList {
public:
    void Begin(int width, int height, Color background);
    int width() const { return width_; }
    int height() const { return height_; }
    Color background() const { return background_; }

    // Inline: every sprite and line of the world comes through one of these.
    void Circle(Vector2 centre, float radius, Color color) {
        DrawCommand& c = commands_.emplace_back();
        c.kind = DrawCommand::Kind::Circle;
        c.a = centre;
        c.radius = radius;
        c.colorA = color;
    }
    void Line(Vector2 a, Vector2 b, float widthA, float widthB, Color colorA, Color colorB,
              LineCap cap = LineCap::Butt) {
        DrawCommand& c = commands_.emplace_back();
        c.kind = DrawCommand::Kind::Line;
        c.a = a;
        c.b = b;
        c.widthA = widthA;
        c.widthB = widthB;
        c.colorA = colorA;
        c.colorB = colorB;
        c.cap = cap;
    }
    void Quad(Vector2 topLeft, Vector2 size, Color tint, const std::shared_ptr<Texture2D>& texture = nullptr,
              Rect uv = {0, 0, 1, 1});
    void Text(Vector2 topLeft, Vector2 size, std::string_view text, const TextStyle& style);
    void PushClip(Vector2 topLeft, Vector2 size);
    void PopClip();

    const std::vector<DrawCommand>& commands() const { return commands_; }
    // The picture of a Quad command (nullptr: a plain colour), the text of a Text command.
    const std::shared_ptr<Texture2D>& textureOf(const DrawCommand& quad) const;
    const TextItem& textOf(const DrawCommand& text) const;
    std::span<const TextItem> texts() const { return {texts_.data(), textCount_}; }

private:
    std::vector<DrawCommand> commands_;
    std::vector<std::shared_ptr<Texture2D>> textures_;
    // Entries past textCount_ are last frames' texts, kept for their strings' storage.
    std::vector<TextItem> texts_;
    std::size_t textCount_ = 0;
    int width_ = 0, height_ = 0;
    Color background_;
};

}  // namespace engine
