/*
 * Derives a text box's size and its draw settings from one style. Both take effectiveFontSize, so
 * measuring and drawing agree.
 */
#include "engine/ui/GUIStyle.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextMeasure.h"

namespace engine {

Vector2 GUIStyle::CalcSize(std::string_view text) const {
    const Vector2 extent = MeasureText(text, effectiveFontSize(), fontStyle);
    // Padding of 4 on every side adds 8 to each dimension.
    return {extent.x + static_cast<float>(padding.horizontal()), extent.y + static_cast<float>(padding.vertical())};
}

TextStyle GUIStyle::textStyle() const {
    TextStyle s;
    s.fontSize = effectiveFontSize();
    s.fontStyle = fontStyle;
    s.alignment = alignment;
    s.color = normal.textColor;
    s.wrap = wordWrap;
    return s;
}

}  // namespace engine
