/*
 * Records a frame as a sequence of commands, with pictures, texts, discs and lines held in side
 * tables that the commands index. Begin must come first, as it drops the previous frame's entries;
 * the drawing calls then append in order, and a backend resolves each command through textureOf,
 * textOf, discsOf or linesOf.
 */
#include "engine/render/DrawList.h"

namespace engine {

namespace {
// The accessors return references, so the "none" results need objects that outlive the call.
const std::shared_ptr<Texture2D> kNoTexture;
const TextItem kNoText;
}  // namespace

void DrawList::Begin(int width, int height, Color background) {
    commands_.clear();
    discs_.clear();
    lines_.clear();
    textures_.clear();
    // texts_ is not cleared: resetting the count alone lets Text reuse the old strings' storage.
    textCount_ = 0;
    width_ = width;
    height_ = height;
    background_ = background;
}

void DrawList::Quad(Vector2 topLeft, Vector2 size, Color tint, const std::shared_ptr<Texture2D>& texture, Rect uv) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = DrawCommand::Kind::Quad;
    c.a = topLeft;
    c.b = size;
    c.colorA = tint;
    c.uv = uv;
    if (!texture) return;
    // Runs of quads usually share one picture.
    if (textures_.empty() || textures_.back() != texture) textures_.push_back(texture);
    // The handle is the index plus one, leaving 0 for no picture. Pictures A, A, B, A give handles
    // 1, 1, 2, 3, because just the last entry is compared.
    c.texture = static_cast<std::uint32_t>(textures_.size());
}

void DrawList::Text(Vector2 topLeft, Vector2 size, std::string_view text, const TextStyle& style) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = DrawCommand::Kind::Text;
    c.a = topLeft;
    c.b = size;
    // The table grows only when no leftover entry is free; growth may move the items, so a
    // reference from textOf must not be kept across this call.
    if (textCount_ == texts_.size()) texts_.emplace_back();
    TextItem& item = texts_[textCount_];
    item.text.assign(text);
    item.style = style;
    c.text = static_cast<std::uint32_t>(++textCount_);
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

const std::shared_ptr<Texture2D>& DrawList::textureOf(const DrawCommand& quad) const {
    return quad.texture > 0 && quad.texture <= textures_.size() ? textures_[quad.texture - 1] : kNoTexture;
}

const TextItem& DrawList::textOf(const DrawCommand& text) const {
    return text.text > 0 && text.text <= textCount_ ? texts_[text.text - 1] : kNoText;
}

std::span<const Disc> DrawList::discsOf(const DrawCommand& run) const {
    // Widening count makes the sum a size_t, so it does not wrap at 32 bits where size_t is
    // larger.
    if (run.kind != DrawCommand::Kind::Discs || run.first + std::size_t{run.count} > discs_.size()) return {};
    return {discs_.data() + run.first, run.count};
}

std::span<const LineSegment> DrawList::linesOf(const DrawCommand& run) const {
    if (run.kind != DrawCommand::Kind::Lines || run.first + std::size_t{run.count} > lines_.size()) return {};
    return {lines_.data() + run.first, run.count};
}

}  // namespace engine
