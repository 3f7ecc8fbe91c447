/*
 * Registers the component and two of its fields by name during static initialization, then ties
 * the button's click to OnClicked when the object starts. A click switches the language first,
 * then stores the choice, and changes scene last.
 */
#include "framework/localization/Flag.h"

#include "engine/core/GameObject.h"
#include "engine/data/Register.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "framework/core/Debugger.h"
#include "framework/localization/QELLocalization.h"

namespace VeyraEngine::Localization {

namespace {

// The shell's language chooser reads it back at the next start.
constexpr std::string_view kUserLanguageKey = "userlanguage";

const bool registered =
    engine::RegisterComponent<Flag, engine::MonoBehaviour>("VeyraEngine.Localization.Flag", "VeyraEngine", [](auto& t) {
        t.Field("language", &Flag::language);
        t.Field("loadNextLevel", &Flag::loadNextLevel);
    });

}  // namespace

void Flag::Start() {
    engine::Button* button = GetComponent<engine::Button>();
    if (!button) {
        Utils::Debugger::LogError("There is no Button attached to {0}", this, gameObject().name());
        return;
    }
    // The handler tests its reference before use, so a click does nothing once that tests false.
    button->onClick().Add([self = engine::Ref<Flag>(this)] {
        if (self) self->OnClicked();
    });
}

void Flag::OnClicked() {
    QELLocalization::ChangeLanguage(language);
    // The object's name is stored, not the field: an object named French with language German
    // switches to German but stores French.
    engine::PlayerPrefs::SetString(kUserLanguageKey, gameObject().name());
    if (loadNextLevel) QELLocalization::LoadNextLevel();
}

}  // namespace VeyraEngine::Localization
