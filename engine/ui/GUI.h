#pragma once
// The immediate-mode pass: calls made from OnGUI draw over the world and the UI in this frame.
// Rectangles are screen pixels with y growing downwards; styles measure in points (GUIStyle.h).
// Calls outside OnGUI draw nothing.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/ui/GUISkin.h"

namespace engine {

class GUI {
public:
    // The current world's skin (each world starts with the default one).
    static GUISkin& skin();
    // A background filled with the style's normal background, and `text` inside its padding.
    static void Box(Rect position, std::string_view text, const GUIStyle& style);
    static void Box(Rect position, std::string_view text);
};

}  // namespace engine
