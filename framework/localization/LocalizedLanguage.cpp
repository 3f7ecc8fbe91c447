/*
 * Holds one language's texts, audio clips and sprites by key, and registers how they are read from
 * scene data. Texts kept in their own file arrive as an unparsed asset, and Strings() turns it
 * into the table on first access, which is why the text methods go through it. Lookups and setters
 * share linear searches that stop at the first match, so a later duplicate of a key is never
 * reached by them. The language's flag, name and code are found from the Language value.
 */
#include "framework/localization/LocalizedLanguage.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "engine/data/Resources.h"
#include "framework/core/CompositeFormat.h"
#include "framework/localization/LanguageExtensions.h"
#include "framework/localization/TextTableFile.h"

namespace VeyraEngine::Localization {

namespace {

constexpr std::string_view kFlagPathFormat = "Flags/{0}_FLAG";
// Resource paths resolve from assets/; the localization's pictures live in its own folder.
constexpr std::string_view kResourceFolder = "localization/";

// The pointer leads into the table itself, so it is good only until the table is changed or
// replaced.
template <class Entry>
const Entry* FirstWithKey(const std::vector<Entry>& table, std::string_view key) {
    const auto it = std::find_if(table.begin(), table.end(), [key](const Entry& e) { return e.Key() == key; });
    return it == table.end() ? nullptr : &*it;
}

// Only the first match is overwritten; later entries with the same key keep their values. A new
// key goes to the end, so the order of existing entries is kept.
template <class Entry, class Value>
void SetFirstOrAppend(std::vector<Entry>& table, std::string key, Value value) {
    const auto it = std::find_if(table.begin(), table.end(), [&key](const Entry& e) { return e.Key() == key; });
    if (it != table.end()) it->Value(std::move(value));
    else table.emplace_back(std::move(key), std::move(value));
}

using FieldReader = std::function<void(LocalizedLanguage&, const engine::DataValue&, engine::LoadContext&)>;

// A field read by hand, for values the generic field codecs do not take.
engine::FieldInfo HandReadField(std::string name, const char* typeName, FieldReader read) {
    engine::FieldInfo field;
    field.name = std::move(name);
    field.typeName = typeName;
    // The owner arrives untyped and is cast without a check, so these fields may only be listed in
    // LocalizedLanguage's own type information.
    field.read = [read = std::move(read)](void* owner, const engine::DataValue& d, engine::LoadContext& c) {
        read(*static_cast<LocalizedLanguage*>(owner), d, c);
    };
    return field;
}

}  // namespace

// Scene data may give the language by member name ("French") or by value, a text table inline or
// as the resource path of its own file, and leaves the name and code caches absent when omitted.
const bool LocalizedLanguage::registered_ =
    engine::RegisterType<LocalizedLanguage>("VeyraEngine.Localization.LocalizedLanguage", "VeyraEngine", [](auto& t) {
        t.Field("translationStep", &LocalizedLanguage::translationStep);
        t.Field("isExpanded", &LocalizedLanguage::isExpanded);
        t.Field("isBeingAutoTranslated", &LocalizedLanguage::isBeingAutoTranslated);
        t.Field("translationProgress", &LocalizedLanguage::translationProgress);
        t.Field("m_flag", &LocalizedLanguage::m_flag);
        auto& fields = t.info().fields;
        // Writes the member directly instead of calling the Language setter, so reading scene data
        // loads no flag picture by path; the flag comes from the m_flag field.
        fields.push_back(HandReadField("m_language", typeid(Localization::Language).name(),
                                       [](LocalizedLanguage& self, const engine::DataValue& d, engine::LoadContext& c) {
                                           if (!d.isString()) {
                                               engine::FieldCodec<Localization::Language>::Read(self.m_language, d, c);
                                               return;
                                           }
                                           const auto language = ParseLanguage(d.asString());
                                           // The dereference below relies on Fail not returning.
                                           if (!language) d.Fail("no language is named \"" + d.asString() + "\"");
                                           self.m_language = *language;
                                       }));
        fields.push_back(HandReadField(
            "m_localizedStrings", typeid(std::vector<StringKV>).name(),
            [](LocalizedLanguage& self, const engine::DataValue& d, engine::LoadContext& c) {
                if (!d.isString()) {
                    // Drops a file still waiting to be read; otherwise the next Strings() call
                    // would replace the inline table with that file's entries.
                    self.m_unreadStrings.reset();
                    engine::FieldCodec<std::vector<StringKV>>::Read(self.m_localizedStrings, d, c);
                    return;
                }
                // The file must be there now; its entries are read when first asked for.
                self.m_unreadStrings =
                    std::static_pointer_cast<engine::TextAsset>(c.LoadAsset(typeid(engine::TextAsset), d));
                self.m_localizedStrings.clear();
                // Kept after the file is read, because Strings() hands it to ReadTextTable and
                // StringsFile() reports it.
                self.m_stringsFile = d.asString();
            }));
        t.Field("m_localizedAudio", &LocalizedLanguage::m_localizedAudio);
        t.Field("m_localizedSprites", &LocalizedLanguage::m_localizedSprites);
        // Both caches share one reader, told apart by a member pointer. Null leaves the cache
        // absent, so the getter works the value out. An empty string is stored as present:
        // LanguageName still replaces it, but LanguageCode returns it.
        for (const auto& nameAndMember : {std::pair{"m_languageName", &LocalizedLanguage::m_languageName},
                                          std::pair{"m_languageCode", &LocalizedLanguage::m_languageCode}}) {
            const auto member = nameAndMember.second;
            fields.push_back(
                HandReadField(nameAndMember.first, typeid(std::string).name(),
                              [member](LocalizedLanguage& self, const engine::DataValue& d, engine::LoadContext&) {
                                  if (d.isNull()) self.*member = std::nullopt;
                                  else self.*member = d.asString();
                              }));
        }
    });

LocalizedLanguage::LocalizedLanguage(std::vector<StringKV> strings) : m_localizedStrings(std::move(strings)) {}

std::vector<StringKV>& LocalizedLanguage::Strings() const {
    // The pending asset is taken out of the member before parsing, so the file is parsed once and
    // later calls go straight to the table. The local pointer keeps the text alive meanwhile. The
    // const lookups can trigger this because the table and the pending asset are mutable.
    if (m_unreadStrings) {
        const std::shared_ptr<const engine::TextAsset> file = std::move(m_unreadStrings);
        m_unreadStrings.reset();
        m_localizedStrings = ReadTextTable(file->text, m_stringsFile);
    }
    return m_localizedStrings;
}

std::string LocalizedLanguage::FlagPath(Localization::Language language) {
    const std::string name = Localization::ToString(language);
    std::string path = Utils::CompositeFormat(kFlagPathFormat, std::span<const std::string>(&name, 1));
    // Folds ASCII letters only, whatever the process locale, and before the folder is put in
    // front. For French, "Flags/French_FLAG" becomes "flags/french_flag" and the result is
    // "localization/flags/french_flag".
    std::transform(path.begin(), path.end(), path.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return std::string(kResourceFolder) + path;
}

void LocalizedLanguage::Language(Localization::Language language) {
    // With no current world nothing is loaded and the flag is cleared, so the language can still
    // be set outside a running world.
    m_flag = engine::World::HasCurrent() ? engine::Resources::Load<engine::Texture2D>(FlagPath(language)) : nullptr;
    m_language = language;
}

const std::string& LocalizedLanguage::LanguageName() {
    if (!m_languageName || m_languageName->empty()) m_languageName = Localization::ToString(m_language);
    return *m_languageName;
}

const std::string& LocalizedLanguage::LanguageCode() {
    if (!m_languageCode) m_languageCode = LanguageExtensions::Code(m_language);
    return *m_languageCode;
}

std::optional<std::string> LocalizedLanguage::GetString(std::string_view key) const {
    // An entry with an empty text gives an empty string, while a missing key gives nothing, so
    // callers can tell the two apart.
    if (const StringKV* entry = FirstWithKey(Strings(), key)) return entry->Value();
    return std::nullopt;
}

std::shared_ptr<engine::AudioClip> LocalizedLanguage::GetAudio(std::string_view key) const {
    const AudioClipKV* entry = FirstWithKey(m_localizedAudio, key);
    // A missing entry and an entry that holds no clip both come back as nullptr.
    return entry ? entry->Value() : nullptr;
}

std::shared_ptr<engine::Sprite> LocalizedLanguage::GetSprite(std::string_view key) const {
    const SpriteKV* entry = FirstWithKey(m_localizedSprites, key);
    return entry ? entry->Value() : nullptr;
}

void LocalizedLanguage::SetString(std::string key, std::string value) {
    // Goes through Strings() so that a waiting file is read first; a value written straight into
    // the member would be lost when the file's entries replaced the table.
    SetFirstOrAppend(Strings(), std::move(key), std::move(value));
}

void LocalizedLanguage::SetAudio(std::string key, std::shared_ptr<engine::AudioClip> value) {
    SetFirstOrAppend(m_localizedAudio, std::move(key), std::move(value));
}

void LocalizedLanguage::SetSprite(std::string key, std::shared_ptr<engine::Sprite> value) {
    SetFirstOrAppend(m_localizedSprites, std::move(key), std::move(value));
}

void LocalizedLanguage::UpdateTranslationProgress(int totalSteps) {
    ++translationStep;
    // For a run of 4 steps the first three calls give 0.25, 0.5 and 0.75. The fourth reaches 1,
    // and the branch below sets it back to 0 and ends the run. The step count then stays at 4, so
    // it has to be reset before another run.
    translationProgress = static_cast<float>(translationStep) / static_cast<float>(totalSteps);
    if (translationStep >= totalSteps) {
        translationProgress = 0;
        isBeingAutoTranslated = false;
    }
}

}  // namespace VeyraEngine::Localization
