#pragma once
// One supported language of the store: its flag picture and its tables of texts, audio clips and
// sprites by key. A value type: a copied store (from its template) owns its own tables.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture2D.h"
#include "framework/core/AudioClipKV.h"
#include "framework/core/SpriteKV.h"
#include "framework/core/StringKV.h"
#include "framework/localization/Language.h"

namespace engine {
struct TextAsset;
}

namespace VeyraEngine::Localization {

class LocalizedLanguage {
public:
    // Editor bookkeeping of an automatic translation run.
    std::int32_t translationStep = 0;
    bool isExpanded = false;
    bool isBeingAutoTranslated = false;
    float translationProgress = 0;

    LocalizedLanguage() = default;
    explicit LocalizedLanguage(std::vector<StringKV> strings);

    Localization::Language Language() const { return m_language; }
    // Also loads the language's flag picture (FlagPath) from the resources.
    void Language(Localization::Language language);
    // The cached name unless it is absent or empty; else the member name, cached.
    const std::string& LanguageName();
    // The cached code unless it is absent (an empty cached code is returned as is); else the
    // locale's code, cached.
    const std::string& LanguageCode();
    const std::shared_ptr<engine::Texture2D>& Flag() const { return m_flag; }

    // A table kept in its own file is read on first use: a language that is never shown costs its
    // file's text only.
    std::vector<StringKV>& LocalizedStrings() { return Strings(); }
    const std::vector<StringKV>& LocalizedStrings() const { return Strings(); }
    void LocalizedStrings(std::vector<StringKV> strings) {
        m_unreadStrings.reset();
        m_localizedStrings = std::move(strings);
    }
    // The file the texts were read from ("localization/texts/English"); empty when written inline.
    const std::string& StringsFile() const { return m_stringsFile; }
    std::vector<AudioClipKV>& LocalizedAudio() { return m_localizedAudio; }
    const std::vector<AudioClipKV>& LocalizedAudio() const { return m_localizedAudio; }
    void LocalizedAudio(std::vector<AudioClipKV> audio) { m_localizedAudio = std::move(audio); }
    std::vector<SpriteKV>& LocalizedSprites() { return m_localizedSprites; }
    const std::vector<SpriteKV>& LocalizedSprites() const { return m_localizedSprites; }
    void LocalizedSprites(std::vector<SpriteKV> sprites) { m_localizedSprites = std::move(sprites); }

    // The value of the first entry with exactly this key; none when there is no such entry.
    std::optional<std::string> GetString(std::string_view key) const;
    std::shared_ptr<engine::AudioClip> GetAudio(std::string_view key) const;
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view key) const;
    // Sets the first entry with this key, or appends one.
    void SetString(std::string key, std::string value);
    void SetAudio(std::string key, std::shared_ptr<engine::AudioClip> value);
    void SetSprite(std::string key, std::shared_ptr<engine::Sprite> value);

    std::string ToString() const { return Localization::ToString(m_language); }
    // One more step of a run of `totalSteps`; at the end the run is over (the step count stays).
    void UpdateTranslationProgress(int totalSteps);

    // "Flags/{0}_FLAG" with the member name, lower-cased ("flags/chinesetw_flag"), inside the
    // localization's resource folder: "localization/flags/chinesetw_flag".
    static std::string FlagPath(Localization::Language language);

private:
    static const bool registered_;
    std::vector<StringKV>& Strings() const;

    std::shared_ptr<engine::Texture2D> m_flag;
    Localization::Language m_language = Localization::Language::English;
    mutable std::vector<StringKV> m_localizedStrings;
    mutable std::shared_ptr<const engine::TextAsset> m_unreadStrings;  // m_stringsFile's text, not read yet
    std::string m_stringsFile;
    std::vector<AudioClipKV> m_localizedAudio;
    std::vector<SpriteKV> m_localizedSprites;
    std::optional<std::string> m_languageName;
    std::optional<std::string> m_languageCode;
};

}  // namespace VeyraEngine::Localization
