/*
 * Hands out the editor's textures, skin, icon font and styles as shared pointers, loading them by
 * resource path on demand. The texture, skin and font getters each own a static slot and pass it
 * to Cached, which fills it when it is empty and otherwise returns what it holds. The two named
 * style getters keep nothing themselves: they ask for the skin on each call and search it. Callers
 * must be ready for nullptr, since a slot stays empty until a load succeeds.
 */
#include "framework/editor/AssetReferences.h"

#include <string_view>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/render/Texture2D.h"

namespace VeyraEngine::Utils {

namespace {
// The stored asset, loaded from `path` while it is missing (and only while a world runs).
template <class T>
std::shared_ptr<T> Cached(std::shared_ptr<T>& slot, std::string_view path) {
    // Without a current world no load is tried, so a call made too early leaves the slot empty
    // instead of settling on a failure. A load that yields nullptr leaves it empty as well, and
    // the next call tries again.
    if (!slot && engine::World::HasCurrent()) slot = engine::Resources::Load<T>(path);
    // The caller gets its own reference while the slot keeps one, so the asset outlives the
    // callers that drop theirs.
    return slot;
}
}  // namespace

AssetReferences::Texture AssetReferences::Logo() {
    // A static local belongs to its function, so this slot serves one path. Two getters sharing a
    // slot would both return whichever texture was loaded first.
    static Texture slot;
    return Cached(slot, "Textures/logo");
}

AssetReferences::Texture AssetReferences::HelpIconEnable() {
    static Texture slot;
    return Cached(slot, "Textures/help_icon_enable");
}

AssetReferences::Texture AssetReferences::HelpIconDisable() {
    static Texture slot;
    return Cached(slot, "Textures/help_icon_disable");
}

AssetReferences::Texture AssetReferences::SearchIcon() {
    static Texture slot;
    return Cached(slot, "Textures/search_icon");
}

AssetReferences::Texture AssetReferences::MinusIcon() {
    static Texture slot;
    return Cached(slot, "Textures/minus_icon");
}

AssetReferences::Texture AssetReferences::PlusIcon() {
    static Texture slot;
    return Cached(slot, "Textures/plus_icon");
}

AssetReferences::Texture AssetReferences::SaveIcon() {
    static Texture slot;
    return Cached(slot, "Textures/save_icon");
}

AssetReferences::Texture AssetReferences::LoadIcon() {
    static Texture slot;
    return Cached(slot, "Textures/load_icon");
}

AssetReferences::Texture AssetReferences::EditIcon() {
    static Texture slot;
    return Cached(slot, "Textures/edit_icon");
}

AssetReferences::Texture AssetReferences::FbICon() {
    static Texture slot;
    // The resource name differs from the method name here, so search for the path when renaming
    // the asset.
    return Cached(slot, "Textures/facebook_icon");
}

AssetReferences::Texture AssetReferences::TwitterIcon() {
    static Texture slot;
    return Cached(slot, "Textures/twitter_icon");
}

AssetReferences::Texture AssetReferences::DocIcon() {
    static Texture slot;
    return Cached(slot, "Textures/doc_icon");
}

AssetReferences::Texture AssetReferences::RateIcon() {
    static Texture slot;
    return Cached(slot, "Textures/rate_icon");
}

AssetReferences::Texture AssetReferences::MoreIcon() {
    static Texture slot;
    return Cached(slot, "Textures/more_games_icon");
}

AssetReferences::Texture AssetReferences::SupportIcon() {
    static Texture slot;
    return Cached(slot, "Textures/support_icon");
}

AssetReferences::Texture AssetReferences::AchievementIconEnable() {
    static Texture slot;
    return Cached(slot, "Textures/achievement_enable");
}

AssetReferences::Texture AssetReferences::LeaderboardIconEnable() {
    static Texture slot;
    return Cached(slot, "Textures/leaderboard_enable");
}

AssetReferences::Texture AssetReferences::AchievementIconDisable() {
    static Texture slot;
    return Cached(slot, "Textures/achievement_disable");
}

AssetReferences::Texture AssetReferences::LeaderboardIconDisable() {
    static Texture slot;
    return Cached(slot, "Textures/leaderboard_disable");
}

AssetReferences::Texture AssetReferences::GoogleTranslateIcon() {
    static Texture slot;
    return Cached(slot, "Textures/google_translate_icon");
}

std::shared_ptr<EditorSkin> AssetReferences::VeyraEditorSkin() {
    static std::shared_ptr<EditorSkin> slot;
    return Cached(slot, "Skins/veyra-editor-skin");
}

std::shared_ptr<EditorFont> AssetReferences::FontAwesomeFont() {
    static std::shared_ptr<EditorFont> slot;
    return Cached(slot, "Fonts/FontAwesome");
}

std::shared_ptr<EditorStyle> AssetReferences::AccordionHeader() {
    // Holding the skin in a local keeps it alive during the search, and a skin that is not loaded
    // yet ends in nullptr without a lookup.
    const std::shared_ptr<EditorSkin> skin = VeyraEditorSkin();
    return skin ? skin->FindStyle("AccordionHeader") : nullptr;
}

std::shared_ptr<EditorStyle> AssetReferences::FontAwesome() {
    const std::shared_ptr<EditorSkin> skin = VeyraEditorSkin();
    // FindStyle compares names exactly and returns the first match, so the spelling and case must
    // equal the name stored in the skin.
    return skin ? skin->FindStyle("FontAwesome") : nullptr;
}

EditorStyle AssetReferences::GetFontAwesomeStyle(const engine::GUIStyle& copy) {
    EditorStyle style;
    // Assigning through the base reference copies just the GUIStyle part; the style's own name
    // stays empty and its font is set next.
    static_cast<engine::GUIStyle&>(style) = copy;
    // While the font is not loaded this is nullptr, which the style treats as the GUI's own font.
    style.font = FontAwesomeFont();
    return style;
}

}  // namespace VeyraEngine::Utils
