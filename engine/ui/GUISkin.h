#pragma once
// The styles the immediate-mode pass uses when a call names none. The box style is shared: code
// that keeps it and changes it changes every later box drawn with this skin.
#include <memory>

#include "engine/ui/GUIStyle.h"

namespace engine {

struct GUISkin {
    std::shared_ptr<GUIStyle> box = std::make_shared<GUIStyle>(DefaultBox());

    // The interface's card: text in the text role, centred at the top, on the card role with the
    // cards' corner and shadow (engine/ui/UiStyle.h), scaled to points as on the narrowest phone.
    static GUIStyle DefaultBox() {
        GUIStyle s;
        s.alignment = TextAnchor::UpperCenter;
        s.border = {6, 6, 6, 6};
        s.padding = {12, 12, 4, 4};
        s.normal.textColor = Color::white();
        s.normal.textRole = UiRole::Text;
        s.normal.background = {0.1f, 0.1f, 0.1f, 0.9f};
        s.normal.backgroundRole = UiRole::Card;
        s.cornerRadius = UiShape::kCornerRadius * UiShape::kUnitPoints;
        s.shadow = true;
        s.wordWrap = false;
        return s;
    }
};

}  // namespace engine
