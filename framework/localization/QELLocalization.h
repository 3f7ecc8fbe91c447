#pragma once
// The localization store: for every supported language its tables of texts, sprites and audio
// clips by key, the current language, and the lookups in it. One store per app (a Singleton): the
// one placed in the loaded scenes, else a copy of the template resource (TemplateName), made on
// the first lookup. A successful language change refreshes the localized components.
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/core/CompositeFormat.h"
#include "framework/core/MinMax.h"
#include "framework/core/Singleton.h"
#include "framework/localization/Language.h"
#include "framework/localization/LocalizedLanguage.h"
#include "framework/resources/Scene.h"

namespace VeyraEngine::Localization {

class QELLocalization : public DesignPatterns::Singleton<QELLocalization> {
public:
    // Read for the default language; nothing at run time writes it.
    static constexpr std::string_view DefaultLanguagePreferenceKey = "___DEFAULT_LANGUAGE_PREF___";
    // Resource path of the store's template object (assets/localization/QELLocalization.json).
    static constexpr std::string_view TemplateName = "localization/QELLocalization";
    // Where the authoring side keeps one language's strings; unused at run time.
    static constexpr std::string_view LanguagePaths = "VeyraEngine/Gen/Xml/QEL Localization/{0}/strings.xml";

    // The store in use; empty until the first load step found or made one.
    static inline engine::Ref<QELLocalization> InstanceReference;
    // Raised after every successful language change.
    static inline engine::Event<> onLanguageChanged;

    QELLocalization() = default;

    // --- Lookups in the current language (each runs the load step first) -------------------------
    static std::optional<std::string> GetValueOf(std::string_view name);
    // The text used as a composite format ("Score {0}"); none when the text is absent or empty.
    template <class... Args>
    static std::optional<std::string> GetFormatedValueOf(std::string_view key, const Args&... data) {
        const std::array<std::string, sizeof...(Args)> texts = {Utils::FormatArgument(data)...};
        return FormatValueOf(key, texts);
    }
    static std::shared_ptr<engine::AudioClip> GetAudio(std::string_view name);
    static std::shared_ptr<engine::Sprite> GetSprite(std::string_view name);

    // --- Language ------------------------------------------------------------------------------------
    // Makes the first held table of `language` current, stores its name, refreshes the localized
    // components and raises onLanguageChanged. False, leaving no current language, when the store
    // does not hold it. Loads the store first when none is loaded yet.
    static bool ChangeLanguage(Language language);
    // Finds or makes the store and selects the default language when none is current. True when
    // the store can be used (also when it holds neither the requested nor the default language).
    static bool LoadIfNotInScene();
    // Loads m_nextScene after m_loadSceneDelay seconds (through the facade).
    static void LoadNextLevel();
    // True once a change has succeeded; does not load.
    static bool IsInitialized();
    // The current table's language; English when the load fails or no language is current.
    static Language CurrentLanguage();

    // --- The store's data ------------------------------------------------------------------------------
    // Reordering or removing entries moves the current language with them (it is kept by position).
    std::vector<LocalizedLanguage>& LocalizedLanguages() { return m_languages; }
    // A new list: no language is current until the next change.
    void LocalizedLanguages(std::vector<LocalizedLanguage> languages);
    std::vector<std::string>& StringKeys() { return m_stringKeys; }
    void StringKeys(std::vector<std::string> keys) { m_stringKeys = std::move(keys); }
    std::vector<std::string>& AudioKeys() { return m_audiosKeys; }
    void AudioKeys(std::vector<std::string> keys) { m_audiosKeys = std::move(keys); }
    std::vector<std::string>& SpriteKeys() { return m_spriteKeys; }
    void SpriteKeys(std::vector<std::string> keys) { m_spriteKeys = std::move(keys); }
    int LanguageCount() const { return static_cast<int>(m_languages.size()); }
    // "strings", "audios" and "sprites" to the registered keys of each kind.
    std::map<std::string, std::vector<std::string>> Keys() const;

    void AddLanguage(LocalizedLanguage language);
    // Every held table of the same language takes the given texts (its sprites and clips stay);
    // appended when none is held.
    void ReplaceLocalizedLanguage(const LocalizedLanguage& language);
    bool HasLanguage(Language language) const;
    // Drops every table entry whose key is not registered in the key lists, keeping the order.
    void Validate();

private:
    // Written with the language's name on every successful change; nothing reads it back.
    static constexpr std::string_view ApplicationLanguagePreferenceKey = "___APPLICATION_LANGUAGE___";
    static const bool registered_;

    static std::optional<std::string> FormatValueOf(std::string_view key, std::span<const std::string> data);
    // The loaded store, loading it when none is.
    static QELLocalization* LoadedStore();
    const LocalizedLanguage* CurrentTable() const;
    void WarnMissingKeyOnce(std::string_view key, Language language);
    void WarnBadPlaceholderOnce(std::string_view key, const std::string& fault);
    Language DefaultLanguage();
    // Upper limits of the editor's key ranges.
    int GetStringMaxRange() const { return static_cast<int>(m_stringKeys.size()); }
    int GetAudioMaxRange() const { return static_cast<int>(m_audiosKeys.size()); }
    int GetSpriteMaxRange() const { return static_cast<int>(m_spriteKeys.size()); }

    std::optional<std::size_t> m_currentLanguage;  // position in m_languages
    Language m_defaultLanguage = Language::English;
    bool m_isInitialized = false;
    Scene m_nextScene;
    int m_loadSceneDelay = 3;  // seconds
    std::vector<LocalizedLanguage> m_languages;
    std::vector<std::string> m_stringKeys;
    std::vector<std::string> m_audiosKeys;
    std::vector<std::string> m_spriteKeys;
    std::set<std::pair<std::string, Language>> m_missingSaid;         // keys already said to be missing
    std::set<std::pair<std::string, Language>> m_badPlaceholderSaid;  // texts already said to be malformed
    // Editor display ranges over the key lists.
    MinMax m_stringKeysRange;
    MinMax m_spriteKeysRange;
    MinMax m_audioKeysRange;
};

}  // namespace VeyraEngine::Localization
