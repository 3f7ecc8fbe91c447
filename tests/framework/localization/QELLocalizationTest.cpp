// The localization store: default and stored languages, lookups, formatting, languages' data.
#include "framework/localization/QELLocalization.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/localization/R3.h"
#include "tests/framework/localization/LocalizationFixture.h"

namespace VeyraEngine::Localization {
namespace {

using testing::MakeLanguage;
using testing::PlaceStore;

// The cases drive the store through its static lookup and change calls and read the outcome from
// returned optionals, preferences and the log. Most rest on lazy selection: a lookup with no
// current language picks the default one, stores its name under kApplicationLanguage and then
// reads the text. The instance, the preferences and the log are shared state, so a TestWorld
// exists before a store is placed. Later cases edit a language table directly, replace or validate
// a store's data, or read a store from scene JSON.
constexpr const char* kApplicationLanguage = "___APPLICATION_LANGUAGE___";
// Read when a language has to be selected, so tests write it; kApplicationLanguage holds the
// outcome of the selection.
constexpr const char* kDefaultLanguage = "___DEFAULT_LANGUAGE_PREF___";

// Tests index the tables by position: 0 is English, 1 is French. They share only Notice01.
// TxtScoreNum is absent from French, and BtnYes is absent from English but present and empty in
// French, so missing and empty texts can be told apart.
class StoreInScene : public ::testing::Test {
protected:
    StoreInScene()
        : store(PlaceStore({MakeLanguage(Language::English, {{"TxtScoreNum", "Score {0}"}, {"Notice01", "Come back"}}),
                            MakeLanguage(Language::French, {{"Notice01", "Reviens"}, {"BtnYes", ""}})})) {}

    // Declared before store because members are initialised in declaration order, and the store
    // has to be placed in a world that already exists.
    testing_support::TestWorld world;
    // A reference only: the fixture does not own the store.
    QELLocalization& store;
};

TEST_F(StoreInScene, FirstLookupSelectsTheDefaultLanguage) {
    // Placing a store selects no language; that happens inside the lookup on the next line.
    EXPECT_FALSE(QELLocalization::IsInitialized());
    EXPECT_EQ(QELLocalization::GetValueOf("Notice01"), "Come back");
    EXPECT_TRUE(QELLocalization::IsInitialized());
    EXPECT_EQ(QELLocalization::InstanceReference.get(), &store);
    EXPECT_EQ(engine::PlayerPrefs::GetString(kApplicationLanguage), "English");
    EXPECT_EQ(QELLocalization::CurrentLanguage(), Language::English);
}

TEST_F(StoreInScene, TheStoredDefaultLanguageIsUsedWhenItNamesOne) {
    const std::pair<const char*, const char*> cases[] = {{"French", "Reviens"}, {"Klingon", "Come back"}};
    for (const auto& [stored, expected] : cases) {
        engine::PlayerPrefs::SetString(kDefaultLanguage, stored);
        // Setting the list, even to its own value, drops the current language. Without this the
        // second round would still answer in French and the stored name would not be read.
        // "Klingon" names no language, so that round falls back to English.
        store.LocalizedLanguages(store.LocalizedLanguages());  // no language current
        EXPECT_EQ(QELLocalization::GetValueOf("Notice01"), expected) << stored;
    }
}

TEST_F(StoreInScene, ChangingToALanguageNotHeldLeavesNoneUntilTheNextLookup) {
    // Loading selects English before the handler is added, so that first selection is not counted
    // in raised.
    ASSERT_TRUE(QELLocalization::LoadIfNotInScene());
    int raised = 0;
    const auto token = QELLocalization::onLanguageChanged.Add([&raised] { ++raised; });
    EXPECT_TRUE(QELLocalization::ChangeLanguage(Language::French));
    EXPECT_EQ(QELLocalization::GetValueOf("Notice01"), "Reviens");
    EXPECT_EQ(raised, 1);

    // The key is removed so that its absence below proves the failed change wrote nothing, not
    // even the old name.
    engine::PlayerPrefs::DeleteKey(kApplicationLanguage);
    // The failed change returns false and raises no event, yet French is no longer current
    // afterwards.
    EXPECT_FALSE(QELLocalization::ChangeLanguage(Language::Korean));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kApplicationLanguage));
    EXPECT_EQ(raised, 1);
    // Initialized stays true with no language current, so it does not tell whether a lookup will
    // have to select one.
    EXPECT_TRUE(QELLocalization::IsInitialized());

    // The next lookup selects the default language again.
    EXPECT_EQ(QELLocalization::GetValueOf("Notice01"), "Come back");
    EXPECT_EQ(engine::PlayerPrefs::GetString(kApplicationLanguage), "English");
    // One event for French and one for the reselected English; the refused Korean added none.
    EXPECT_EQ(raised, 2);
    // The event is static and outlives this test, while the handler refers to the local counter.
    QELLocalization::onLanguageChanged.Remove(token);
}

TEST_F(StoreInScene, LookupsMatchKeysExactly) {
    // A missing text is nullopt rather than an empty string; missing sprites and clips come back
    // as null pointers.
    EXPECT_EQ(QELLocalization::GetValueOf("notice01"), std::nullopt);
    EXPECT_EQ(QELLocalization::GetValueOf("Missing"), std::nullopt);
    EXPECT_EQ(QELLocalization::GetSprite("LocalizedSprite"), nullptr);
    EXPECT_EQ(QELLocalization::GetAudio("Hello"), nullptr);
    EXPECT_EQ(R3::strings::Notice01.key(), "Notice01");
    // key() only returns the name, while the conversion performs a lookup in the current language.
    EXPECT_EQ(static_cast<std::optional<std::string>>(R3::strings::Notice01), "Come back");
}

TEST_F(StoreInScene, AMissingKeyIsSaidOncePerKeyAndLanguage) {
    // Repeated on purpose: BtnYes misses three times in English, and TxtScoreNum misses twice in
    // French below. The five misses must leave two messages, in the order of the first miss of
    // each.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(QELLocalization::GetValueOf("TxtScoreNum"), "Score {0}");
        EXPECT_EQ(QELLocalization::GetValueOf("BtnYes"), std::nullopt);
    }
    ASSERT_TRUE(QELLocalization::ChangeLanguage(Language::French));
    EXPECT_EQ(QELLocalization::GetValueOf("BtnYes"), "");  // held, though empty: nothing to say
    for (int i = 0; i < 2; ++i) QELLocalization::GetValueOf("TxtScoreNum");
    std::vector<std::string> said;
    // Other messages may be in the log, so only those with the missing-text prefix are collected.
    for (const engine::LogEntry& e : world.log().entries())
        if (e.message.starts_with("Localization: no text")) said.push_back(e.message);
    EXPECT_EQ(said,
              (std::vector<std::string>{"Localization: no text \"BtnYes\" in the English table: shown empty",
                                        "Localization: no text \"TxtScoreNum\" in the French table: shown empty"}));
}

TEST_F(StoreInScene, FormattingFillsPlaceholdersAndGivesNoneForNoText) {
    EXPECT_EQ(R3::strings::TxtScoreNum.Format(12), "Score 12");
    // Surplus arguments are ignored, and the float is written without trailing zeros.
    EXPECT_EQ(QELLocalization::GetFormatedValueOf("TxtScoreNum", 2.5f, "unused"), "Score 2.5");
    // Too few arguments: the placeholder stays as written.
    store.LocalizedLanguages()[0].SetString("TxtScoreNum", "{0} of {1}, {{literal}}");
    // With the single argument 3, {0} becomes 3, {1} has no argument and stays, and the doubled
    // braces shrink to single ones. The edited text is used at once, although this key was
    // formatted before.
    EXPECT_EQ(R3::strings::TxtScoreNum.Format(3), "3 of {1}, {literal}");

    ASSERT_TRUE(QELLocalization::ChangeLanguage(Language::French));
    EXPECT_EQ(R3::strings::TxtScoreNum.Format(12), std::nullopt);  // no text for the key
    EXPECT_EQ(QELLocalization::GetValueOf("BtnYes"), "");
    // Formatting treats an empty text like a missing one, whereas the plain lookup above returns
    // the empty string.
    EXPECT_EQ(QELLocalization::GetFormatedValueOf("BtnYes", 1), std::nullopt);  // empty text
}

TEST_F(StoreInScene, ABadPlaceholderIsShownAsWrittenAndSaidOncePerKeyAndLanguage) {
    // The two tables fail differently: this brace is not closed, while {7} below is well formed
    // but has no matching argument. With one argument only index 0 can be filled.
    store.LocalizedLanguages()[0].SetString("TxtScoreNum", "Score {0");
    store.LocalizedLanguages()[1].SetString("TxtScoreNum", "Points {7}");
    // Three calls here and two in French give one message per language, so the report is
    // remembered by key and language together.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(R3::strings::TxtScoreNum.Format(12), "Score {0");
    ASSERT_TRUE(QELLocalization::ChangeLanguage(Language::French));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(R3::strings::TxtScoreNum.Format(12), "Points {7}");
    std::vector<std::string> said;
    for (const engine::LogEntry& e : world.log().entries())
        if (e.message.find("shown as written") != std::string::npos) said.push_back(e.message);
    EXPECT_EQ(
        said,
        (std::vector<std::string>{
            "Localization: the English table: /TxtScoreNum: \"{0\" is not a placeholder, shown as written",
            "Localization: the French table: /TxtScoreNum: \"{7}\" has no argument (1 given), shown as written"}));
}

TEST(LocalizedLanguage, FirstEntryOfAKeyWins) {
    LocalizedLanguage table({{"Key", "first"}, {"Key", "second"}});
    EXPECT_EQ(table.GetString("Key"), "first");
    // Setting changes the first match in place and appends only when there is none. Two entries
    // plus "Other" make three, and the second "Key" entry remains, hidden from lookups.
    table.SetString("Key", "changed");
    table.SetString("Other", "appended");
    ASSERT_EQ(table.LocalizedStrings().size(), 3u);
    EXPECT_EQ(table.LocalizedStrings()[0].Value(), "changed");
    EXPECT_EQ(table.LocalizedStrings()[1].Value(), "second");
    EXPECT_EQ(table.GetString("Other"), "appended");
    EXPECT_EQ(table.GetString("other"), std::nullopt);
}

TEST(LocalizedLanguage, NameAndCodeCachesAndTranslationProgress) {
    LocalizedLanguage table;
    // Setting the language also fills the cached name and code checked below.
    table.Language(Language::ChineseTW);
    EXPECT_EQ(table.LanguageName(), "ChineseTW");
    EXPECT_EQ(table.LanguageCode(), "zh-tw");
    EXPECT_EQ(table.ToString(), "ChineseTW");
    EXPECT_EQ(LocalizedLanguage::FlagPath(Language::ChineseTW), "localization/flags/chinesetw_flag");

    table.isBeingAutoTranslated = true;
    // Each update adds one step and divides by the total: step 0 becomes 1, and 1 / 4 is 0.25.
    table.UpdateTranslationProgress(4);
    EXPECT_FLOAT_EQ(table.translationProgress, 0.25f);
    table.translationStep = 3;
    // Step 3 becomes 4, which reaches the total. The run then counts as finished: progress returns
    // to 0 and the flag is cleared, but the step stays at 4.
    table.UpdateTranslationProgress(4);
    EXPECT_EQ(table.translationStep, 4);
    EXPECT_EQ(table.translationProgress, 0.0f);
    EXPECT_FALSE(table.isBeingAutoTranslated);
}

TEST(QELLocalizationData, ReplaceTakesOnlyTheTextsOfAHeldLanguage) {
    testing_support::TestWorld world;
    QELLocalization& store = PlaceStore({MakeLanguage(Language::English, {{"A", "old"}})});
    store.LocalizedLanguages()[0].SetSprite("LocalizedSprite", std::make_shared<engine::Sprite>());

    // The incoming language carries no sprite. The one already held must survive, since only the
    // texts are taken over.
    store.ReplaceLocalizedLanguage(MakeLanguage(Language::English, {{"A", "new"}}));
    ASSERT_EQ(store.LanguageCount(), 1);
    EXPECT_EQ(store.LocalizedLanguages()[0].GetString("A"), "new");
    EXPECT_NE(store.LocalizedLanguages()[0].GetSprite("LocalizedSprite"), nullptr);

    // German is not held yet, so it is added instead of replacing anything.
    store.ReplaceLocalizedLanguage(MakeLanguage(Language::German, {{"A", "neu"}}));
    EXPECT_EQ(store.LanguageCount(), 2);
    EXPECT_TRUE(store.HasLanguage(Language::German));
    EXPECT_FALSE(store.HasLanguage(Language::Thai));
}

TEST(QELLocalizationData, ValidateDropsUnregisteredKeysAndKeepsOrder) {
    testing_support::TestWorld world;
    QELLocalization& store = PlaceStore({MakeLanguage(Language::English, {{"A", "1"}, {"Stale", "2"}, {"B", "3"}})});
    LocalizedLanguage& english = store.LocalizedLanguages()[0];
    // The null values do not matter: validation goes by key, so a registered key keeps its entry
    // even without an asset.
    english.SetSprite("Old", nullptr);
    english.SetSprite("LocalizedSprite", nullptr);
    english.SetAudio("Hello", nullptr);
    // Registered in the opposite order to the table. Validation filters the table without sorting
    // it, so A still precedes B afterwards.
    store.StringKeys({"B", "A"});
    store.SpriteKeys({"LocalizedSprite"});

    store.Validate();
    ASSERT_EQ(english.LocalizedStrings().size(), 2u);
    EXPECT_EQ(english.LocalizedStrings()[0].Key(), "A");
    EXPECT_EQ(english.LocalizedStrings()[1].Key(), "B");
    ASSERT_EQ(english.LocalizedSprites().size(), 1u);
    EXPECT_EQ(english.LocalizedSprites()[0].Key(), "LocalizedSprite");
    // No audio keys were registered, so the "Hello" entry is dropped as well.
    EXPECT_TRUE(english.LocalizedAudio().empty());

    const auto keys = store.Keys();
    EXPECT_EQ(keys.at("strings"), (std::vector<std::string>{"B", "A"}));
    // The audio list is present in the map even when empty, so at() does not throw.
    EXPECT_TRUE(keys.at("audios").empty());
}

// The scene format: a language by name, texts inline, and an empty cached code kept as it is.
TEST(QELLocalizationData, AStoreReadFromSceneData) {
    testing_support::TestWorld world;
    ASSERT_TRUE(world.LoadSceneJson("Menu", R"({"objects": [{"name": "Store", "components": [
        {"type": "VeyraEngine.Localization.QELLocalization", "fields": {
            "m_loadSceneDelay": 1, "m_nextScene": {"sceneName": "Game"}, "m_stringKeys": ["Hi"],
            "m_languages": [
                {"m_language": "Welsh", "m_languageName": "", "m_languageCode": "",
                 "m_localizedStrings": [{"_key": "Hi", "_value": "Helo"}]},
                {"m_language": 2, "m_localizedStrings": [{"_key": "Hi", "_value": "Hola"}]}]}}]}]})"));
    // The scene calls the object "Store"; loading the component adds the suffix to its name.
    auto* store = engine::GameObject::Find("Store (Singleton)")->GetComponent<QELLocalization>();
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->LanguageCount(), 2);
    LocalizedLanguage& welsh = store->LocalizedLanguages()[0];
    EXPECT_EQ(welsh.Language(), Language::Welsh);
    // An empty cached name is filled in from the language, while an empty cached code is kept.
    // Spanish below has no code field at all and therefore gets "es".
    EXPECT_EQ(welsh.LanguageName(), "Welsh");
    EXPECT_EQ(welsh.LanguageCode(), "");
    EXPECT_EQ(store->LocalizedLanguages()[1].LanguageCode(), "es");

    // The store holds no English, so the lookup needs a stored default that names a held language.
    engine::PlayerPrefs::SetString(kDefaultLanguage, "Spanish");
    EXPECT_EQ(QELLocalization::GetValueOf("Hi"), "Hola");
}

}  // namespace
}  // namespace VeyraEngine::Localization
