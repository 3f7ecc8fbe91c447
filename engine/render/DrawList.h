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

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
// Line ends: cut square at the end points, or rounded by half the width beyond them.
enum class LineCap : std::uint8_t { Butt, Round };

struct TextStyle {
    int fontSize = 24;  // pixels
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

// Discs and lines are the bulk of a frame (a long chain draws thousands of each): they sit packed
// in tables of their own, and one command stands for a run of them in drawing order.
struct Disc {
    Vector2 centre;
    float radius = 0;
    Color color;
};
struct LineSegment {
    Vector2 a, b;                  // ends
    float widthA = 0, widthB = 0;  // widths at a and b
    Color colorA, colorB;          // colours at a and b
    LineCap cap = LineCap::Butt;
};

struct DrawCommand {
    enum class Kind : std::uint8_t { Discs, Lines, Quad, Text, PushClip, PopClip };
    Kind kind = Kind::Quad;
    // Handles into the list's side tables, 0 for none: a Quad's picture (tinted by colorA), a
    // Text's text. Read them with DrawList::textureOf and textOf.
    std::uint32_t texture = 0;
    std::uint32_t text = 0;
    // Discs, Lines: the run's place in its table. Read it with DrawList::discsOf and linesOf.
    std::uint32_t first = 0, count = 0;
    Vector2 a, b;         // Quad/Text/Clip: a = top left, b = size
    Color colorA;         // Quad: tint
    Rect uv{0, 0, 1, 1};  // Quad: part of the texture (0..1, top left origin)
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
        discs_.push_back({centre, radius, color});
        JoinRun(DrawCommand::Kind::Discs, discs_.size());
    }
    void Line(Vector2 a, Vector2 b, float widthA, float widthB, Color colorA, Color colorB,
              LineCap cap = LineCap::Butt) {
        lines_.push_back({a, b, widthA, widthB, colorA, colorB, cap});
        JoinRun(DrawCommand::Kind::Lines, lines_.size());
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
    // The discs of a Discs command, the lines of a Lines command (empty for any other).
    std::span<const Disc> discsOf(const DrawCommand& run) const;
    std::span<const LineSegment> linesOf(const DrawCommand& run) const;
    std::span<const TextItem> texts() const { return {texts_.data(), textCount_}; }

private:
    // The entry just added to its table (ending at `end`) joins the last command when that is a
    // run of the same kind: a table grows only at its end, so that run ends right before it.
    void JoinRun(DrawCommand::Kind kind, std::size_t end) {
        if (!commands_.empty() && commands_.back().kind == kind) {
            ++commands_.back().count;
            return;
        }
        DrawCommand& c = commands_.emplace_back();
        c.kind = kind;
        c.first = static_cast<std::uint32_t>(end - 1);
        c.count = 1;
    }

    std::vector<DrawCommand> commands_;
    std::vector<Disc> discs_;
    std::vector<LineSegment> lines_;
    std::vector<std::shared_ptr<Texture2D>> textures_;
    // Entries past textCount_ are last frames' texts, kept for their strings' storage.
    std::vector<TextItem> texts_;
    std::size_t textCount_ = 0;
    int width_ = 0, height_ = 0;
    Color background_;
};

}  // namespace engine
