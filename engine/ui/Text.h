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
    // The alignment it is drawn with: left and right swap inside a container mirrored for a
    // right-to-left language (RectTransform::mirrorForRightToLeft).
    TextAnchor placedAlignment() const;
    // Best fit: the text shrinks, down to minFontSize, until it fits its rectangle (a button's
    // word in a long-worded language).
    bool bestFit() const { return bestFit_; }
    void bestFit(bool on) { bestFit_ = on; }
    int minFontSize() const { return minFontSize_; }
    void minFontSize(int size) { minFontSize_ = size; }

    void Draw(DrawList& out, const GraphicPlacement& where) const override;
    // The font size in screen pixels of the last draw (best fit included); 0 before the first.
    int drawnFontPixels() const { return drawnPixels_; }

private:
    static const bool registered_;
    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool bestFit_ = false;
    int minFontSize_ = 10;
    // The last fitted size and what it was fitted for, so a steady label measures nothing.
    struct Fit {
        std::string text;
        int largest = 0, smallest = 0;
        Vector2 box;
        int size = 0;
    };
    mutable Fit fit_;
    mutable int drawnPixels_ = 0;
};

}  // namespace engine
