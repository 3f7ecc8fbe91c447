/*
 * Shows the text of a key on a UI label or a text mesh and follows the store's language. Awake
 * writes the text at once if the store is ready, while Start begins loading, leaves a refresh for
 * later and joins the registry that OnLanguageChanged walks. A component without its widget logs
 * an error and stays out of the registry.
 */
#include "framework/localization/LocalizedString.h"

#include "engine/core/GameObject.h"
#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "framework/core/Debugger.h"
#include "framework/localization/LocalizedRegistry.h"
#include "framework/localization/QELLocalization.h"

namespace VeyraEngine::Localization {

// The running world's, not the process's: a watched replay's world has its own.
namespace {
const bool kPerWorld = engine::WorldStatics::Register(LocalizedString::LocalizedStrings);
}  // namespace

namespace {
const bool registered = engine::RegisterComponent<LocalizedString, engine::MonoBehaviour>(
    "VeyraEngine.Localization.LocalizedString", "VeyraEngine", [](auto& t) {
        t.Field("type", &LocalizedString::type);
        t.Field("key", &LocalizedString::key);
    });
}  // namespace

bool LocalizedString::FindWidget() {
    if (type == TextComponentType::TextMesh) {
        textMesh = GetComponent<engine::TextMesh>();
        return static_cast<bool>(textMesh);
    }
    label = GetComponent<engine::Text>();
    return static_cast<bool>(label);
}

void LocalizedString::Awake() {
    if (QELLocalization::IsInitialized() && FindWidget()) Refresh();
}

void LocalizedString::Start() {
    if (!FindWidget()) {
        Utils::Debugger::LogError(type == TextComponentType::TextMesh ? "There is no TextMesh attached to {0}"
                                                                      : "There is no Text attached to {0}",
                                  this, gameObject().name());
        return;
    }
    detail::LoadStoreThenRefresh([self = engine::Ref<LocalizedString>(this)] {
        if (self) self->Refresh();
    });
    // Done whatever the load step returned, so a component whose load failed is still refreshed by
    // a later successful language change. It comes after the load step, so a language change made
    // during that step does not reach this component; the refresh left above covers it.
    detail::Register(LocalizedStrings, *this);
}

void LocalizedString::OnLanguageChanged() { detail::RefreshAll(LocalizedStrings, &LocalizedString::Refresh); }

void LocalizedString::Refresh() {
    // A key without a text blanks the widget, so no text of the previous language stays behind.
    if (engine::Text* text = label.get()) text->text(QELLocalization::GetValueOf(key).value_or(""));
    if (engine::TextMesh* mesh = textMesh.get()) mesh->text(QELLocalization::GetValueOf(key).value_or(""));
}

}  // namespace VeyraEngine::Localization
