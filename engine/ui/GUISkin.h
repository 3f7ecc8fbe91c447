#pragma once
// The styles the immediate-mode pass uses when a call names none. The box style is shared: code
// that keeps it and changes it changes every later box drawn with this skin.
#include <memory>

#include "engine/ui/GUIStyle.h"

namespace engine {

struct GUISkin {
    std::shared_ptr<GUIStyle> box = std::make_shared<GUIStyle>(DefaultBox());

    // Light text, centred at the top, on a dark translucent background.
    static GUIStyle DefaultBox() {
        GUIStyle s;
        s.alignment = TextAnchor::UpperCenter;
        s.border = {6, 6, 6, 6};
        s.padding = {4, 4, 4, 4};
        s.normal.textColor = {0.9f, 0.9f, 0.9f, 1};
        s.normal.background = {0.1f, 0.1f, 0.1f, 0.75f};
        s.wordWrap = false;
        return s;
    }
};

}  // namespace engine
