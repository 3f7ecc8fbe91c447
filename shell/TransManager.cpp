/*
 * Picks the language at start-up, applies and stores each choice, and keeps the panel's marks in
 * step with it. Awake publishes the instance that the entries call. Start and the entries both end
 * in Changelanguage, which switches the language, saves the name and then marks the rows. The
 * panel is shown by request to the shared PanelQueue and reported closed under the same name.
 */
#include "shell/TransManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/localization/Language.h"
#include "framework/localization/QELLocalization.h"
#include "shell/PanelQueue.h"
#include "shell/SetShown.h"
#include "shell/TransEntry.h"

namespace Zelvo::Plus {

// The published instance is the running world's: a watched replay's world has its own.
namespace {
const bool kPerWorld = engine::WorldStatics::Register(TransManager::instance);
}  // namespace

namespace {
using VeyraEngine::Localization::Language;

constexpr const char* kUserLanguageKey = "userlanguage";
constexpr const char* kNoneChosen = "null";
constexpr const char* kFallback = "English";
constexpr const char* kPanelName = "language";

const bool registered = engine::RegisterComponent<TransManager, engine::MonoBehaviour>(
    "Zelvo.Plus.TransManager", "Zelvo.Plus", [](auto& t) {
        t.Field("TransUI", &TransManager::TransUI);
        t.Field("TransList", &TransManager::TransList);
        t.Method("UIShow", &TransManager::UIShow);
        t.Method("UIHide", &TransManager::UIHide);
    });
}  // namespace

void TransManager::Awake() { instance = this; }

void TransManager::Start() {
    std::string name = engine::PlayerPrefs::GetString(kUserLanguageKey, kNoneChosen);
    engine::Debug::Log("userlanguage" + name, this);
    // With nothing stored, the default comes back and the device's language is tried.
    // Changelanguage below stores the outcome, so the next start finds a name and no longer asks
    // the device.
    if (name == kNoneChosen) {
        name = engine::Application::systemLanguage();
        if (!PanelOffers(name)) name = kFallback;
    }
    Changelanguage(name);
}

bool TransManager::PanelOffers(std::string_view name) const {
    const engine::GameObject* list = TransList.get();
    if (!list) return false;
    // An exact match, letter case included, on the names of the direct children.
    for (const engine::Transform* child : list->transform().children())
        if (child->gameObject().name() == name) return true;
    return false;
}

void TransManager::Changelanguage(std::string_view requested) {
    std::string name(requested);
    std::optional<Language> language = VeyraEngine::Localization::ParseLanguage(name, true);
    if (!language) {
        engine::Debug::LogWarning("No language is called \"" + name + "\"; using " + kFallback, this);
        // The name is replaced along with the language, since the name is what gets stored and
        // marked below.
        name = kFallback;
        language = Language::English;
    }
    VeyraEngine::Localization::QELLocalization::ChangeLanguage(*language);
    engine::PlayerPrefs::SetString(kUserLanguageKey, name);
    engine::PlayerPrefs::Save();  // a choice the player made: kept even if the app is killed next
    engine::Debug::Log("changelanguage" + name, this);
    MarkChosen(name);
}

void TransManager::MarkChosen(std::string_view name) {
    const engine::GameObject* list = TransList.get();
    if (!list) return;
    // Both sides are parsed, so "english" and "English" mark the same row. Two empty optionals
    // compare equal, so without the `language &&` test an unknown name would mark each entry whose
    // own name is unknown.
    const auto language = VeyraEngine::Localization::ParseLanguage(name, true);
    for (engine::Transform* child : list->transform().children())
        if (auto* entry = child->GetComponent<TransEntry>())
            entry->MarkChosen(language &&
                              VeyraEngine::Localization::ParseLanguage(entry->languageName, true) == language);
}

void TransManager::UIShow() {
    PanelQueue::Current().Request(PanelQueue::ForObject(
        kPanelName, TransUI.get(), *this, [this] { SetShown(TransUI, true); }, [this] { UIHide(); }));
}

void TransManager::UIHide() {
    SetShown(TransUI, false);
    PanelQueue::Current().Closed(kPanelName);
}

}  // namespace Zelvo::Plus
