#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Begin(int width, int height, Color background) {
    commands_.clear();
    width_ = width;
    height_ = height;
    background_ = background;
}

void DrawList::Circle(Vector2 centre, float radius, Color color) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = DrawCommand::Kind::Circle;
    c.a = centre;
    c.radius = radius;
    c.colorA = color;
}

void DrawList::Line(Vector2 a, Vector2 b, float widthA, float widthB, Color colorA, Color colorB, LineCap cap) {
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

void DrawList::Quad(Vector2 topLeft, Vector2 size, Color tint, std::shared_ptr<Texture2D> texture, Rect uv) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = DrawCommand::Kind::Quad;
    c.a = topLeft;
    c.b = size;
    c.colorA = tint;
    c.texture = std::move(texture);
    c.uv = uv;
}

void DrawList::Text(Vector2 topLeft, Vector2 size, std::string text, const TextStyle& style) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = DrawCommand::Kind::Text;
    c.a = topLeft;
    c.b = size;
    c.text = std::move(text);
    c.style = style;
}

void DrawList::PushClip(Vector2 topLeft, Vector2 size) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = DrawCommand::Kind::PushClip;
    c.a = topLeft;
    c.b = size;
}

void DrawList::PopClip() {
    DrawCommand& c = commands_.emplace_back();
    c.kind = DrawCommand::Kind::PopClip;
}

}  // namespace engine
