#pragma once
// Keeps a text widget on its scene object in the current language: the UI label or the world
// text mesh gets the text of `key` once the store is ready and again after every language change.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class TextMesh;
}  // namespace engine

namespace VeyraEngine::Localization {

enum class TextComponentType : std::int32_t {
    Text = 0,      // a UI text label
    TextMesh = 1,  // a text mesh drawn in the world
};

class LocalizedString : public engine::MonoBehaviour {
public:
    TextComponentType type = TextComponentType::Text;
    std::string key;
    // Found on the same scene object at start, according to `type`.
    engine::Ref<engine::Text> label;
    engine::Ref<engine::TextMesh> textMesh;

    // Started components, in order of their start; destroyed ones are never reached.
    static inline std::vector<engine::Ref<LocalizedString>> LocalizedStrings;

    // Refreshes every registered component, in registration order. Called by the store after
    // each successful language change.
    static void OnLanguageChanged();

protected:
    // With the store ready, the widget gets its text as the component first becomes active, so a
    // panel shown mid-frame is drawn with its texts (Start comes a frame later, its refresh later still).
    void Awake() override;
    // Finds the widget, loads the store (first text once it is initialized) and registers.
    void Start() override;

private:
    // Finds the widget `type` names; false when there is none.
    bool FindWidget();
    // Every present widget gets the key's text (empty when the key has none), whatever `type` says.
    void Refresh();
};

}  // namespace VeyraEngine::Localization
