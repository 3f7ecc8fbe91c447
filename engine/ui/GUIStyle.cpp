/*
 * Converts a style's sizes from points to whole pixels, for measuring text and for handing it to
 * the draw list.
 */
#include "engine/ui/GUIStyle.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

namespace {
int Pixels(int points) { return static_cast<int>(std::lround(Screen::PointsToPixels(static_cast<float>(points)))); }
}  // namespace

// Kept at 1 or more, since a small scale could round the size down to 0.
int GUIStyle::fontPixels() const { return std::max(1, Pixels(effectiveFontSize())); }

RectOffset GUIStyle::paddingPixels() const {
    return {Pixels(padding.left), Pixels(padding.right), Pixels(padding.top), Pixels(padding.bottom)};
}

Vector2 GUIStyle::CalcSize(std::string_view text, int wrapWidth) const {
    const RectOffset p = paddingPixels();
    // wrapWidth covers the whole box: 200 with 12 pixels of padding on each side leaves 176 for
    // the text.
    const Vector2 extent = MeasureText(text, fontPixels(), fontStyle, std::max(wrapWidth - p.horizontal(), 0));
    return {extent.x + static_cast<float>(p.horizontal()), extent.y + static_cast<float>(p.vertical())};
}

TextStyle GUIStyle::textStyle() const {
    TextStyle s;
    s.fontSize = fontPixels();
    s.fontStyle = fontStyle;
    s.alignment = alignment;
    s.color = normal.textColor;
    s.wrap = wordWrap;
    return s;
}

}  // namespace engine
