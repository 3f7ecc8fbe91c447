#pragma once
// How the immediate-mode pass draws a box: font, alignment, the background's border, the padding
// around the content, and the colours of the normal state. Plain data; styles are shared by
// pointer where several boxes must follow one set of settings. Sizes are in points (see
// Screen::pixelsPerPoint), so that a box reads the same on a dense phone as on a desktop; what
// the style computes for drawing (CalcSize, textStyle) is in pixels.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/RectOffset.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiStyle.h"

namespace engine {

struct GUIStyleState {
    Color textColor = Color::black();
    Color background = Color::clear();
    // None: the colours above; else the UI palette's colour for the role (it follows the theme).
    UiRole textRole = UiRole::None;
    UiRole backgroundRole = UiRole::None;
};

struct GUIStyle {
    static constexpr int kDefaultFontSize = 14;

    int fontSize = 0;  // points; 0 or less: kDefaultFontSize
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    RectOffset border;   // edges of the background that do not stretch
    RectOffset padding;  // between the box's edge and its text
    GUIStyleState normal;
    bool wordWrap = false;
    float cornerRadius = 0;  // points: the background's rounded corners
    bool shadow = false;     // the background casts a card's shadow (the palette's)

    int effectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
    // The font size in whole pixels on this screen.
    int fontPixels() const;
    // The padding in whole pixels on this screen.
    RectOffset paddingPixels() const;
    // The size a box needs to show `text` as its content on one line per line break (or, with a
    // positive wrapWidth in pixels, wrapped at that width): the text's extent plus the padding,
    // in pixels.
    Vector2 CalcSize(std::string_view text, int wrapWidth = 0) const;
    // In pixels, for the draw list.
    TextStyle textStyle() const;
};

}  // namespace engine
