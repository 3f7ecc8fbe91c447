#pragma once
// The look every control and panel shares: the palette that follows the game's theme colour, the
// roles a graphic takes its colour from, the shapes (corner, shadow) and the type scale.
// docs/style.md lists them.
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// Where a graphic's colour comes from: its own `color` (None) or one entry of the palette.
enum class UiRole : unsigned char {
    None,
    Backdrop,     // the dimmed screen behind a panel
    Card,         // a panel's card
    CardHeader,   // a band under a card's title
    Button,       // a control's fill: icon and text buttons alike
    ButtonQuiet,  // the control a player should not reach for first (never, close)
    Accent,       // the one control a screen leads to (rate yes), a title's bar, the chosen entry
    Text,         // labels on cards and buttons
    TextQuiet,    // secondary lines: dates, the empty list's note
};

// "card", "button", ...; None for an empty or unknown name.
UiRole UiRoleFromName(std::string_view name);
std::string_view UiRoleName(UiRole role);

struct UiPalette {
    Color backdrop, card, cardHeader, button, buttonQuiet, accent, text, textQuiet, shadow;

    // The panel and control colours for a game drawn on `theme`: cards a little lighter than the
    // background, buttons lighter than their card, the accent the theme's hue made bright, text white.
    static UiPalette FromTheme(Color theme);
    Color operator[](UiRole role) const;
};

// Shapes, in canvas units (540 wide).
struct UiShape {
    static constexpr float kCornerRadius = 16;  // every card and control
    static constexpr float kShadowOffset = 6;   // a card's shadow, straight down
    static constexpr float kShadowSpread = 4;   // and that much wider on each side
    // A unit on the narrowest phone (540 units over 360 points): what is sized in points (the
    // immediate-mode boxes) takes the same shapes through it.
    static constexpr float kUnitPoints = 360.0f / 540.0f;
};

// The type scale, in canvas units (a unit is 2/3 of a point on the narrowest phone).
struct UiType {
    static constexpr int kTitle = 44;
    static constexpr int kLabel = 30;
    static constexpr int kBody = 26;
    static constexpr int kSmall = 22;
    static constexpr int kFine = 18;  // the smallest text: the language grid's names
};

}  // namespace engine
