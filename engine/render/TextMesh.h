#pragma once
// Text drawn in the world at its object's position. The anchor says which point of the text
// (upper left ... lower right) sits there; lines line up on the anchor's side. Characters are
// fontSize × characterSize / 10 world units tall, times the object's scale (fontSize 0: 13).
#include <string>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class TextMesh : public Renderer {
public:
    const std::string& text() const { return text_; }
    void text(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void fontSize(int size) { fontSize_ = size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void fontStyle(FontStyle s) { fontStyle_ = s; }
    Color color() const { return color_; }
    void color(Color c) { color_ = c; }
    TextAnchor anchor() const { return anchor_; }
    void anchor(TextAnchor a) { anchor_ = a; }
    float characterSize() const { return characterSize_; }
    void characterSize(float size) { characterSize_ = size; }

    Rank rank() const override { return Rank::Text; }
    void Render(DrawList& out, const CameraView& view) const;

private:
    static const bool registered_;
    std::string text_;
    int fontSize_ = 0;
    FontStyle fontStyle_ = FontStyle::Normal;
    Color color_ = Color::white();
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    float characterSize_ = 1;
};

}  // namespace engine
