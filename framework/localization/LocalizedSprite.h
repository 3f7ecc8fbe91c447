#pragma once
// Keeps a picture on its scene object in the current language: the UI image or the world sprite
// renderer gets the sprite of `key` once the store is ready and again after every language change.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace VeyraEngine::Localization {

enum class SpriteComponentType : std::int32_t {
    Image = 0,           // a UI image
    SpriteRenderer = 1,  // a sprite renderer in the world
};

class LocalizedSprite : public engine::MonoBehaviour {
public:
    SpriteComponentType type = SpriteComponentType::Image;
    std::string key;
    // Found on the same scene object at start, according to `type`.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    // Started components, in order of their start; destroyed ones are never reached.
    static inline std::vector<engine::Ref<LocalizedSprite>> LocalizedSprites;

    // Refreshes every registered component, in registration order. Called by the store after
    // each successful language change, after the texts.
    static void OnLanguageChanged();

protected:
    // With the store ready, the widget gets its picture as the component first becomes active,
    // so a panel shown mid-frame is drawn with it.
    void Awake() override;
    // Finds the widget, loads the store (first picture once it is initialized) and registers.
    void Start() override;

private:
    // Finds the widget `type` names; false when there is none.
    bool FindWidget();
    // The widget `type` names gets the key's sprite; a key without one clears the picture.
    void Refresh();
};

}  // namespace VeyraEngine::Localization
