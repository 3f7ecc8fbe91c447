/*
 * Holds one process-wide record of screen size, density and orientation, which the static getters
 * read and the setters change a field at a time. Unusable sizes are dropped and the earlier ones
 * kept, so readers can rely on a positive width and height.
 */
#include "engine/input/Screen.h"

#include <cmath>

namespace engine {

namespace {
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;
constexpr float kDefaultDpi = 160.0f;

struct ScreenState {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    float dpi = kDefaultDpi;
    float pixelsPerPoint = 1;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

// Built on first use, so a call from another file's static initialiser already finds the defaults.
ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
float Screen::pixelsPerPoint() { return State().pixelsPerPoint; }
ScreenOrientation Screen::orientation() { return State().orientation; }

void Screen::SetSize(int width, int height) {
    // Both sides are checked before either is stored: 0x600 changes nothing instead of leaving
    // half a size.
    if (width <= 0 || height <= 0) return;
    State().width = width;
    State().height = height;
}

void Screen::SetDpi(float dpi) {
    if (dpi > 0) State().dpi = dpi;
}

void Screen::SetPixelsPerPoint(float ratio) {
    if (std::isfinite(ratio) && ratio > 0) State().pixelsPerPoint = ratio;
}

void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
