#pragma once
// A text label: UTF-8 text drawn inside its rectangle, wrapped at the rectangle's width. The font
// size is in canvas units, so it scales with the canvas like everything else.
#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void text(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void fontSize(int size) { fontSize_ = size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void fontStyle(FontStyle s) { fontStyle_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void alignment(TextAnchor a) { alignment_ = a; }

    void Draw(DrawList& out, const GraphicPlacement& where) const override;

private:
    static const bool registered_;
    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
