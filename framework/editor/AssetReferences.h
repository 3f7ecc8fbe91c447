#pragma once
// The editor's icons, skin and icon font, loaded from the resources on first read (and again on
// a later read while still missing) and kept. Editor tooling: nothing on a device reads them.
#include <memory>

#include "framework/editor/EditorAssets.h"

namespace engine {
struct GUIStyle;
class Texture2D;
}  // namespace engine

namespace VeyraEngine::Utils {

class AssetReferences {
public:
    using Texture = std::shared_ptr<engine::Texture2D>;

    static Texture Logo();
    static Texture HelpIconEnable();
    static Texture HelpIconDisable();
    static Texture SearchIcon();
    static Texture MinusIcon();
    static Texture PlusIcon();
    static Texture SaveIcon();
    static Texture LoadIcon();
    static Texture EditIcon();
    static Texture FbICon();
    static Texture TwitterIcon();
    static Texture DocIcon();
    static Texture RateIcon();
    static Texture MoreIcon();
    static Texture SupportIcon();
    static Texture AchievementIconEnable();
    static Texture LeaderboardIconEnable();
    static Texture AchievementIconDisable();
    static Texture LeaderboardIconDisable();
    static Texture GoogleTranslateIcon();
    static std::shared_ptr<EditorSkin> VeyraEditorSkin();
    static std::shared_ptr<EditorFont> FontAwesomeFont();

    // The styles of those names in VeyraEditorSkin; nullptr without the skin or the style.
    static std::shared_ptr<EditorStyle> AccordionHeader();
    static std::shared_ptr<EditorStyle> FontAwesome();
    // A new style copied from `copy`, drawn with FontAwesomeFont.
    static EditorStyle GetFontAwesomeStyle(const engine::GUIStyle& copy);
};

}  // namespace VeyraEngine::Utils
