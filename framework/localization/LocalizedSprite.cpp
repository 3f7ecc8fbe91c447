/*
 * Shows the sprite of a key on a UI image or a sprite renderer and follows the store's language.
 * Awake fills the picture at once when the store is ready; Start asks for the store, leaves a
 * refresh for when it is initialized and registers the component. From then on a language change
 * reaches it through OnLanguageChanged, which walks the registry.
 */
#include "framework/localization/LocalizedSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/core/Debugger.h"
#include "framework/localization/LocalizedRegistry.h"
#include "framework/localization/QELLocalization.h"

namespace VeyraEngine::Localization {

// The running world's, not the process's: a watched replay's world has its own.
namespace {
const bool kPerWorld = engine::WorldStatics::Register(LocalizedSprite::LocalizedSprites);
}  // namespace

namespace {
const bool registered = engine::RegisterComponent<LocalizedSprite, engine::MonoBehaviour>(
    "VeyraEngine.Localization.LocalizedSprite", "VeyraEngine", [](auto& t) {
        t.Field("type", &LocalizedSprite::type);
        t.Field("key", &LocalizedSprite::key);
    });
}  // namespace

bool LocalizedSprite::FindWidget() {
    if (type == SpriteComponentType::SpriteRenderer) {
        spriteRenderer = GetComponent<engine::SpriteRenderer>();
        return static_cast<bool>(spriteRenderer);
    }
    image = GetComponent<engine::Image>();
    return static_cast<bool>(image);
}

void LocalizedSprite::Awake() {
    // Readiness is tested first, and that test loads nothing: starting the store is left to Start.
    if (QELLocalization::IsInitialized() && FindWidget()) Refresh();
}

void LocalizedSprite::Start() {
    if (!FindWidget()) {
        Utils::Debugger::LogError(type == SpriteComponentType::SpriteRenderer
                                      ? "There is no SpriteRenderer attached to {0}"
                                      : "There is no Image attached to {0}",
                                  &gameObject(), gameObject().name());
        // Without its widget the component neither asks for the store nor registers, so language
        // changes pass it by.
        return;
    }
    // The refresh may run on a later frame, so it holds a Ref, which tests false once the
    // component is destroyed.
    detail::LoadStoreThenRefresh([self = engine::Ref<LocalizedSprite>(this)] {
        if (self) self->Refresh();
    });
    detail::Register(LocalizedSprites, *this);
}

void LocalizedSprite::OnLanguageChanged() { detail::RefreshAll(LocalizedSprites, &LocalizedSprite::Refresh); }

void LocalizedSprite::Refresh() {
    if (type == SpriteComponentType::SpriteRenderer) {
        if (engine::SpriteRenderer* renderer = spriteRenderer.get()) renderer->sprite(QELLocalization::GetSprite(key));
    } else if (engine::Image* picture = image.get()) {
        picture->sprite(QELLocalization::GetSprite(key));
    }
}

}  // namespace VeyraEngine::Localization
