#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/data/Register.h"
#include "engine/render/CameraView.h"

namespace engine {

const bool TextMesh::registered_ = RegisterComponent<TextMesh, Renderer>("engine.TextMesh", "engine", [](auto& t) {
    t.Field("text", &TextMesh::text_);
    t.Field("fontSize", &TextMesh::fontSize_);
    t.Field("fontStyle", &TextMesh::fontStyle_);
    t.Field("color", &TextMesh::color_);
    t.Field("anchor", &TextMesh::anchor_);
    t.Field("characterSize", &TextMesh::characterSize_);
});

namespace {
constexpr int kDefaultFontSize = 13;
// The text is laid in a box much larger than any text, placed so that the anchor point of the
// box is the object's position; the draw list aligns the text to the same point of the box.
constexpr float kBox = 8192;
}  // namespace

void TextMesh::Render(DrawList& out, const CameraView& view) const {
    if (text_.empty()) return;
    const Color tint = color_ * materialColor();
    if (tint.a <= 0) return;
    const float size = static_cast<float>(fontSize_ > 0 ? fontSize_ : kDefaultFontSize);
    const float pixels = size * characterSize_ * 0.1f * std::fabs(transform().lossyScale().y) * view.pixelsPerUnit;
    const int fontPixels = static_cast<int>(std::lround(pixels));
    if (fontPixels < 1) return;

    const int index = static_cast<int>(anchor_);
    const float column = static_cast<float>(index % 3), row = static_cast<float>(index / 3);
    const Vector2 at = view.ToScreen(transform().position());
    TextStyle style;
    style.fontSize = fontPixels;
    style.fontStyle = fontStyle_;
    style.alignment = anchor_;
    style.color = tint;
    style.wrap = false;
    out.Text({at.x - column * kBox * 0.5f, at.y - row * kBox * 0.5f}, {kBox, kBox}, text_, style);
}

}  // namespace engine
