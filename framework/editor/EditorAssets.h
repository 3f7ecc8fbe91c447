#pragma once
// The editor's own asset kinds: a font, a style that names its font, and a skin with named
// styles. Their files are editor assets outside the app; the editor registers their loaders.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/GUISkin.h"

namespace VeyraEngine::Utils {

struct EditorFont {
    std::string name;
    std::string file;
};

struct EditorStyle : engine::GUIStyle {
    std::string name;
    std::shared_ptr<EditorFont> font;  // nullptr: the GUI's font
};

struct EditorSkin {
    engine::GUISkin skin;
    std::vector<std::shared_ptr<EditorStyle>> customStyles;

    // nullptr when the skin has no style of that name.
    std::shared_ptr<EditorStyle> FindStyle(std::string_view name) const {
        for (const auto& style : customStyles)
            if (style && style->name == name) return style;
        return nullptr;
    }
};

}  // namespace VeyraEngine::Utils
