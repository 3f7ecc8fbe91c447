/*
 * Draws a label by scaling its font size to pixels, shrinking it if best fit is on, and handing
 * text and style to the draw list. The fitted size is kept between draws because fitting measures
 * the text at several sizes. Draw is const, so that memory and the last drawn size are mutable.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Register.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

const bool Text::registered_ = RegisterComponent<Text, Graphic>("engine.Text", "engine", [](auto& t) {
    t.Field("text", &Text::text_);
    t.Field("fontSize", &Text::fontSize_);
    t.Field("fontStyle", &Text::fontStyle_);
    t.Field("alignment", &Text::alignment_);
    t.Field("bestFit", &Text::bestFit_);
    t.Field("minFontSize", &Text::minFontSize_);
});

TextAnchor Text::placedAlignment() const {
    const Transform* parent = transform().parent();
    if (!parent || !RectTransform::MirrorsChildren(parent->gameObject())) return alignment_;
    // Relies on TextAnchor listing left, centre and right in rows of three: index 3 (column 0)
    // becomes 5, and column 1 stays.
    const int index = static_cast<int>(alignment_), column = index % 3;
    return static_cast<TextAnchor>(index - column + (2 - column));
}

void Text::Draw(DrawList& out, const GraphicPlacement& where) const {
    const float scale = std::fabs(where.pixelScale.y);
    int pixels = static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale));
    if (text_.empty() || pixels <= 0 || where.screen.width <= 0 || where.screen.height <= 0) return;
    const Vector2 box{where.screen.width, where.screen.height};
    if (bestFit_) {
        // Scaled like the largest size, so both limits are in pixels.
        const int smallest = static_cast<int>(std::lround(static_cast<float>(minFontSize_) * scale));
        if (fit_.text != text_ || fit_.largest != pixels || fit_.smallest != smallest || fit_.box.x != box.x ||
            fit_.box.y != box.y)
            fit_ = {text_, pixels, smallest, box,
                    FittingFontSize(text_, pixels, smallest, fontStyle_, box, placedAlignment())};
        pixels = fit_.size;
    }
    // Set only past the early return above, so a skipped draw leaves the previous size.
    drawnPixels_ = pixels;
    TextStyle style;
    style.fontSize = pixels;
    style.fontStyle = fontStyle_;
    style.alignment = placedAlignment();
    style.color = Tint(where);
    style.wrap = true;
    out.Text({where.screen.x, where.screen.y}, box, text_, style);
}

}  // namespace engine
