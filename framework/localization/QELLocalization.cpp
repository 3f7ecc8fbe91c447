/*
 * Finds or instantiates the localization store, selects its language and answers lookups of texts,
 * clips and sprites. The static methods share InstanceReference, and lookups go through
 * LoadIfNotInScene, so the first one to run brings the store up. Loading and ChangeLanguage call
 * each other: loading ends by choosing the default language, and ChangeLanguage fetches the store
 * through LoadedStore. The reference and the current language must therefore be set before control
 * passes on. The current language is an index into m_languages, and replacing that list clears it.
 */
#include "framework/localization/QELLocalization.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"
#include "engine/data/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/TextLanguage.h"
#include "framework/core/Debugger.h"
#include "framework/core/SceneSearch.h"
#include "framework/core/Veyra.h"
#include "framework/localization/LanguageExtensions.h"
#include "framework/localization/LocalizedSprite.h"
#include "framework/localization/LocalizedString.h"

namespace VeyraEngine::Localization {

// The running world's, not the process's: a watched replay's world has its own.
namespace {
const bool kPerWorld0 = engine::WorldStatics::Register(QELLocalization::InstanceReference);
const bool kPerWorld1 = engine::WorldStatics::Register(QELLocalization::onLanguageChanged);
}  // namespace

namespace {

using Utils::Debugger;

constexpr std::string_view kNoTemplate = "There is no QELLocalization template in the resources folders ({0})";
constexpr std::string_view kNotSetUp = "QELLocalization is not Setup ! ";
constexpr std::string_view kLanguageNotRegistered = "{0} language is not register in QELLocalization !";
constexpr std::string_view kTextStoreNotInitialized = "QEL Localization is not initialized !";
constexpr std::string_view kStoreNotInitialized = "QELLocalization is not initialized !";
constexpr std::string_view kNoNextScene = "There is no specifed scene to load";

// Accepts null because the error paths log before a store is known to exist.
const engine::Object* ContextOf(const QELLocalization* store) { return store ? &store->gameObject() : nullptr; }

// Keeps the table's order and its duplicates. Each entry is searched for in the whole key list, so
// the cost grows with entries times keys.
template <class Entry>
std::vector<Entry> OnlyRegistered(const std::vector<Entry>& table, const std::vector<std::string>& keys) {
    std::vector<Entry> kept;
    for (const Entry& entry : table)
        if (std::find(keys.begin(), keys.end(), entry.Key()) != keys.end()) kept.push_back(entry);
    return kept;
}

}  // namespace

const bool QELLocalization::registered_ = engine::RegisterComponent<QELLocalization, engine::MonoBehaviour>(
    "VeyraEngine.Localization.QELLocalization", "VeyraEngine", [](auto& t) {
        t.Field("m_nextScene", &QELLocalization::m_nextScene);
        t.Field("m_loadSceneDelay", &QELLocalization::m_loadSceneDelay);
        t.Field("m_languages", &QELLocalization::m_languages);
        t.Field("m_stringKeys", &QELLocalization::m_stringKeys);
        t.Field("m_audiosKeys", &QELLocalization::m_audiosKeys);
        t.Field("m_spriteKeys", &QELLocalization::m_spriteKeys);
        t.Field("m_stringKeysRange", &QELLocalization::m_stringKeysRange);
        t.Field("m_spriteKeysRange", &QELLocalization::m_spriteKeysRange);
        t.Field("m_audioKeysRange", &QELLocalization::m_audioKeysRange);
        t.Method("Validate", &QELLocalization::Validate);
    });

// --- Loading ---------------------------------------------------------------------------------------

bool QELLocalization::LoadIfNotInScene() {
    if (!engine::World::HasCurrent()) return false;
    // The scene is searched only while no live store is referenced; a store placed in the scene is
    // preferred to the template.
    if (!InstanceReference) InstanceReference = DesignPatterns::FindActiveComponents<QELLocalization>().first;
    if (QELLocalization* store = InstanceReference.get()) {
        // The result is ignored: a store that is present counts as loaded even if its default
        // language is not in its list. Lookups must therefore still check CurrentTable for null,
        // and the choice is tried again on the next call.
        if (!store->m_currentLanguage) ChangeLanguage(store->DefaultLanguage());
        return true;
    }
    engine::GameObject* storeTemplate = engine::Resources::LoadTemplate(TemplateName);
    const QELLocalization* templateStore = storeTemplate ? storeTemplate->GetComponent<QELLocalization>() : nullptr;
    if (!templateStore) {
        Debugger::LogError(kNoTemplate, TemplateName);
        return false;
    }
    QELLocalization* store = engine::Instantiate(*templateStore);
    // Set before ChangeLanguage runs, which reaches the store through this reference; left empty,
    // LoadedStore would enter this method again.
    InstanceReference = store;
    if (store->LocalizedLanguages().empty()) {
        Debugger::LogError(kNotSetUp, ContextOf(store));
        return false;
    }
    const Language defaultLanguage = store->DefaultLanguage();
    if (ChangeLanguage(defaultLanguage)) return true;
    Debugger::LogError(kLanguageNotRegistered, ContextOf(store), ToString(defaultLanguage));
    return false;
}

QELLocalization* QELLocalization::LoadedStore() {
    // The load result is not passed on: a store whose default language could not be selected is
    // still returned, so ChangeLanguage can select another one on it.
    if (!InstanceReference) LoadIfNotInScene();
    return InstanceReference.get();
}

Language QELLocalization::DefaultLanguage() {
    // An absent preference reads as "English", the name of value 0. The match is exact, so a
    // stored "french" also ends as English.
    const std::string stored =
        engine::PlayerPrefs::GetString(DefaultLanguagePreferenceKey, ToString(static_cast<Language>(0)));
    // A stored text that names no language falls back to English.
    m_defaultLanguage = ParseLanguage(stored).value_or(Language::English);
    return m_defaultLanguage;
}

// --- Language --------------------------------------------------------------------------------------

bool QELLocalization::ChangeLanguage(Language language) {
    QELLocalization* store = LoadedStore();
    if (!store) return false;
    const auto& languages = store->m_languages;
    const auto match = std::find_if(languages.begin(), languages.end(),
                                    [language](const LocalizedLanguage& l) { return l.Language() == language; });
    // On failure the preference, the text language and the components stay as they were, and
    // nobody is notified. With the index cleared, the next LoadIfNotInScene selects the default
    // language again.
    if (match == languages.end()) {
        store->m_currentLanguage.reset();
        return false;
    }
    // Must come before the refreshes below: they look texts up through LoadIfNotInScene, which
    // would call ChangeLanguage again while no language is set. An index, unlike a pointer, also
    // survives AddLanguage growing the list.
    store->m_currentLanguage = static_cast<std::size_t>(match - languages.begin());
    store->m_isInitialized = true;
    engine::PlayerPrefs::SetString(ApplicationLanguagePreferenceKey, ToString(language));
    engine::SetTextLanguage(LanguageExtensions::Code(language));  // line breaking and fonts follow it
    // Components are refreshed before the subscribers are called, so a subscriber finds texts and
    // sprites already switched.
    LocalizedString::OnLanguageChanged();
    LocalizedSprite::OnLanguageChanged();
    if (!onLanguageChanged.empty()) onLanguageChanged.Invoke();
    return true;
}

bool QELLocalization::IsInitialized() {
    // Only looks at the reference and never loads, so components can ask from Awake without
    // starting the store. The flag is raised by the first successful ChangeLanguage, and a later
    // failed one does not lower it.
    const QELLocalization* store = InstanceReference.get();
    return store && store->m_isInitialized;
}

Language QELLocalization::CurrentLanguage() {
    // English stands for "no store" and "no language selected" as well, so the result alone does
    // not show that English is in use.
    if (!LoadIfNotInScene()) return Language::English;
    const LocalizedLanguage* current = InstanceReference->CurrentTable();
    return current ? current->Language() : Language::English;
}

const LocalizedLanguage* QELLocalization::CurrentTable() const {
    // An index past the end counts as no language: with three languages, 2 is the last one that
    // gives a table.
    if (!m_currentLanguage || *m_currentLanguage >= m_languages.size()) return nullptr;
    return &m_languages[*m_currentLanguage];
}

void QELLocalization::LoadNextLevel() {
    const QELLocalization* store = LoadedStore();
    // The store is tested first, so a missing store and an empty scene name end in the same error.
    if (!store || store->m_nextScene.SceneName().empty()) {
        Debugger::LogError(kNoNextScene, ContextOf(store));
        return;
    }
    Veyra::LoadLevelAfterDelay(store->m_nextScene, static_cast<float>(store->m_loadSceneDelay));
}

// --- Lookups ---------------------------------------------------------------------------------------

std::optional<std::string> QELLocalization::GetValueOf(std::string_view name) {
    if (!LoadIfNotInScene()) {
        Debugger::LogError(kTextStoreNotInitialized, ContextOf(InstanceReference.get()));
        return std::nullopt;
    }
    const LocalizedLanguage* current = InstanceReference->CurrentTable();
    // Reached when the store is there but its language could not be selected; nothing is returned
    // and no warning is logged.
    if (!current) return std::nullopt;
    std::optional<std::string> text = current->GetString(name);
    // Only a missing entry is reported; an entry whose text is empty passes silently.
    if (!text) InstanceReference->WarnMissingKeyOnce(name, current->Language());
    return text;
}

std::shared_ptr<engine::AudioClip> QELLocalization::GetAudio(std::string_view name) {
    if (!LoadIfNotInScene()) {
        Debugger::LogError(kStoreNotInitialized, ContextOf(InstanceReference.get()));
        return nullptr;
    }
    const LocalizedLanguage* current = InstanceReference->CurrentTable();
    // Unlike a text, a missing clip is not reported: the caller just gets nullptr, as it does from
    // GetSprite.
    return current ? current->GetAudio(name) : nullptr;
}

std::shared_ptr<engine::Sprite> QELLocalization::GetSprite(std::string_view name) {
    if (!LoadIfNotInScene()) {
        Debugger::LogError(kStoreNotInitialized, ContextOf(InstanceReference.get()));
        return nullptr;
    }
    const LocalizedLanguage* current = InstanceReference->CurrentTable();
    return current ? current->GetSprite(name) : nullptr;
}

std::optional<std::string> QELLocalization::FormatValueOf(std::string_view key, std::span<const std::string> data) {
    std::optional<std::string> text = GetValueOf(key);
    // An empty text is treated like a missing one here, whereas GetValueOf returns it as an empty
    // string.
    if (!text || text->empty()) return std::nullopt;
    std::string fault;
    // With the text "Level {0}" and the data "3" the result is "Level 3".
    std::string formatted = Utils::CompositeFormat(*text, data, &fault);
    // The reference needs no check, since a text was found through it just above.
    if (!fault.empty()) InstanceReference->WarnBadPlaceholderOnce(key, fault);
    return formatted;
}

// On the engine's log, not the framework's (silent on a device): an empty label needs a reason.
// Once per key and language, as labels ask again on every refresh.
void QELLocalization::WarnMissingKeyOnce(std::string_view key, Language language) {
    // The insertion fails when this key and language pair is already recorded, which makes the
    // second and later calls return here. The same key missing in another language is reported
    // again.
    if (!m_missingSaid.emplace(std::string(key), language).second) return;
    engine::Debug::LogWarning("Localization: no text \"" + std::string(key) + "\" in the " + ToString(language) +
                              " table: shown empty");
}

// The text is shown as written; the translator needs to hear which one, and where it is.
void QELLocalization::WarnBadPlaceholderOnce(std::string_view key, const std::string& fault) {
    const LocalizedLanguage* current = CurrentTable();
    // The table is checked before the pair is recorded, because the pair needs its language.
    if (!current || !m_badPlaceholderSaid.emplace(std::string(key), current->Language()).second) return;
    const std::string& file = current->StringsFile();
    // Names the text file when the table came from one, as in "localization/texts/English: /key",
    // and otherwise "the English table".
    engine::Debug::LogWarning(
        "Localization: " + (file.empty() ? "the " + ToString(current->Language()) + " table" : file) + ": /" +
        std::string(key) + ": " + fault + ", shown as written");
}

// --- The store's data ------------------------------------------------------------------------------

void QELLocalization::LocalizedLanguages(std::vector<LocalizedLanguage> languages) {
    m_languages = std::move(languages);
    // The old index could point at a different language in the new list, or past its end. The next
    // lookup through the store selects the default language.
    m_currentLanguage.reset();
}

std::map<std::string, std::vector<std::string>> QELLocalization::Keys() const {
    return {{"strings", m_stringKeys}, {"audios", m_audiosKeys}, {"sprites", m_spriteKeys}};
}

// Appending leaves the current index valid. Duplicates are not checked: ChangeLanguage selects the
// first entry of a language, so a second one is not reached that way.
void QELLocalization::AddLanguage(LocalizedLanguage language) { m_languages.push_back(std::move(language)); }

void QELLocalization::ReplaceLocalizedLanguage(const LocalizedLanguage& language) {
    bool replaced = false;
    for (LocalizedLanguage& held : m_languages) {
        if (held.Language() != language.Language()) continue;
        // Only the texts are taken over; the held entry keeps its flag, clips and sprites. The
        // loop goes on after a match, so duplicates of the language are updated too.
        held.LocalizedStrings(language.LocalizedStrings());
        replaced = true;
    }
    // A language not held yet is added whole, with its clips, sprites and flag.
    if (!replaced) m_languages.push_back(language);
}

bool QELLocalization::HasLanguage(Language language) const {
    return std::any_of(m_languages.begin(), m_languages.end(),
                       [language](const LocalizedLanguage& l) { return l.Language() == language; });
}

// Removes the entries whose key is not in the store's key list for that kind: with the string key
// "play" alone, a table of "play" and "quit" keeps "play". An empty key list empties the matching
// table in every language. Languages themselves are not removed, so the current index stays valid.
void QELLocalization::Validate() {
    for (LocalizedLanguage& language : m_languages) {
        language.LocalizedAudio(OnlyRegistered(language.LocalizedAudio(), m_audiosKeys));
        // Asking for the texts parses a file that is still waiting, so this call reads every
        // language's texts. The filtered copy is complete before it replaces the table it was made
        // from.
        language.LocalizedStrings(OnlyRegistered(language.LocalizedStrings(), m_stringKeys));
        language.LocalizedSprites(OnlyRegistered(language.LocalizedSprites(), m_spriteKeys));
    }
}

}  // namespace VeyraEngine::Localization
