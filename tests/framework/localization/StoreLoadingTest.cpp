// Loading the store from its template resource when no store is in the scenes, and the failures.
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/localization/QELLocalization.h"
#include "tests/framework/localization/LocalizationFixture.h"

namespace VeyraEngine::Localization {
namespace {

using testing::InAssets;
using testing::ScratchAssets;

// Runs the store against a scratch asset folder holding only what each test writes, so the outcome
// of a load depends on those files. TemplateWith wraps language entries in a one-component
// template, whose texts stand inline or as a resource path. Loading is triggered by
// LoadIfNotInScene, a lookup or ChangeLanguage, so files must be written before the call meant to
// find them. Failures show as false, empty results or log entries.
std::string TemplateWith(const std::string& languages) {
    return R"({"name": "QELLocalization", "components": [{"type": "VeyraEngine.Localization.QELLocalization",
        "fields": {"m_languages": [)" +
           languages + "]}}]}";
}

// Files are written with their extension, whereas resource paths inside a template leave it out.
const std::string kTemplateFile = std::string(QELLocalization::TemplateName) + ".json";
// Has no English, so on its own it gives a store in which the default language cannot be selected.
const std::string kGermanOnly =
    R"({"m_language": "German", "m_localizedStrings": [{"_key": "BtnYes", "_value": "Ja"}]})";
const std::string kEnglish =
    R"({"m_language": "English", "m_localizedStrings": [{"_key": "BtnYes", "_value": "Yes"}]})";

class StoreLoading : public ::testing::Test {
protected:
    // Declared before world, which is constructed from it and is destroyed first.
    ScratchAssets assets;
    testing_support::TestWorld world{InAssets(assets)};
};

TEST_F(StoreLoading, NoStoreAndNoTemplateFailsOnEveryLookupUntilThereIsOne) {
    EXPECT_FALSE(QELLocalization::LoadIfNotInScene());
    EXPECT_EQ(QELLocalization::GetValueOf("BtnYes"), std::nullopt);
    EXPECT_EQ(QELLocalization::GetSprite("LocalizedSprite"), nullptr);
    EXPECT_EQ(QELLocalization::GetAudio("Hello"), nullptr);
    // English is also the answer when nothing is loaded, so this value alone does not show that a
    // language is current.
    EXPECT_EQ(QELLocalization::CurrentLanguage(), Language::English);
    EXPECT_FALSE(QELLocalization::ChangeLanguage(Language::English));
    EXPECT_FALSE(QELLocalization::IsInitialized());
    EXPECT_FALSE(QELLocalization::InstanceReference);

    // A failed load is not remembered.
    assets.Write(kTemplateFile, TemplateWith(kEnglish));
    // The same lookup that failed above tries the load again and now finds the template.
    EXPECT_EQ(QELLocalization::GetValueOf("BtnYes"), "Yes");
    QELLocalization* store = QELLocalization::InstanceReference.get();
    ASSERT_NE(store, nullptr);
    // The live store is an object made from the template, not the template itself.
    EXPECT_FALSE(store->gameObject().isTemplate());
    EXPECT_EQ(QELLocalization::Instance(), store);
}

TEST_F(StoreLoading, ATemplateWithoutLanguagesFailsOnce) {
    assets.Write(kTemplateFile, TemplateWith(""));
    // The store is created, but with no language to select the load still reports failure.
    EXPECT_FALSE(QELLocalization::LoadIfNotInScene());
    // The empty store is kept: later loads succeed without a current language, and lookups give nothing.
    EXPECT_TRUE(QELLocalization::LoadIfNotInScene());
    EXPECT_EQ(QELLocalization::GetValueOf("BtnYes"), std::nullopt);
    EXPECT_EQ(QELLocalization::CurrentLanguage(), Language::English);
}

TEST_F(StoreLoading, ATemplateWithoutTheDefaultLanguageFails) {
    assets.Write(kTemplateFile, TemplateWith(kGermanOnly));
    EXPECT_FALSE(QELLocalization::LoadIfNotInScene());
    // A store exists at this point, yet it does not count as initialized until a language has been
    // selected.
    EXPECT_FALSE(QELLocalization::IsInitialized());
    // The failed load kept the store, so a language it does hold can still be chosen explicitly.
    EXPECT_TRUE(QELLocalization::ChangeLanguage(Language::German));
    EXPECT_EQ(QELLocalization::GetValueOf("BtnYes"), "Ja");
    EXPECT_EQ(QELLocalization::CurrentLanguage(), Language::German);
}

TEST_F(StoreLoading, ChangingTheLanguageFirstLoadsTheStore) {
    assets.Write(kTemplateFile, TemplateWith(kEnglish + "," + kGermanOnly));
    // No lookup came before, so the change itself has to load the store. Whatever the load
    // selects, the stored name must end up as German.
    EXPECT_TRUE(QELLocalization::ChangeLanguage(Language::German));
    EXPECT_EQ(engine::PlayerPrefs::GetString("___APPLICATION_LANGUAGE___"), "German");
    EXPECT_EQ(QELLocalization::GetValueOf("BtnYes"), "Ja");
}

TEST_F(StoreLoading, ABadTextFileKeepsWhatCanBeRead) {
    // The number sits between two good texts, so finding BtnLater shows that reading continues
    // past the bad entry.
    assets.Write("localization/texts/English.json", R"({"BtnYes": "Yes", "BtnNo": 3, "BtnLater": "Later"})");
    assets.Write(kTemplateFile,
                 TemplateWith(R"({"m_language": "English", "m_localizedStrings": "localization/texts/English"})"));
    EXPECT_EQ(QELLocalization::GetValueOf("BtnLater"), "Later");
    EXPECT_EQ(QELLocalization::GetValueOf("BtnNo"), std::nullopt);
    // The message gives the resource path, then the path of the entry inside the file.
    EXPECT_TRUE(world.log().Contains("localization/texts/English: /BtnNo: expected a text"));
}

// Each language's file must be there at load, but is read when that language is first used.
TEST_F(StoreLoading, ALanguagesTextFileIsReadWhenFirstUsed) {
    assets.Write("localization/texts/English.json", R"({"BtnYes": "Yes"})");
    // The bad BtnNo entry serves as a probe: its message can appear only once this file has been
    // parsed.
    assets.Write("localization/texts/German.json", R"({"BtnYes": "Ja", "BtnNo": 3})");
    assets.Write(kTemplateFile,
                 TemplateWith(R"({"m_language": "English", "m_localizedStrings": "localization/texts/English"},
                                 {"m_language": "German", "m_localizedStrings": "localization/texts/German"},
                                 {"m_language": "French", "m_localizedStrings": "localization/texts/French"})"));
    EXPECT_EQ(QELLocalization::GetValueOf("BtnYes"), "Yes");
    // No French file was written. Its absence is reported although French is not used, because
    // existence is checked at load.
    EXPECT_TRUE(world.log().Contains("localization/texts/French")) << "a missing file is said at load";
    EXPECT_FALSE(world.log().Contains("German")) << "German is not read yet";
    EXPECT_TRUE(QELLocalization::ChangeLanguage(Language::German));
    EXPECT_EQ(QELLocalization::GetValueOf("BtnYes"), "Ja");
    // The change to German caused the file to be read, which brings out the message that was
    // absent before.
    EXPECT_TRUE(world.log().Contains("localization/texts/German: /BtnNo: expected a text"));
}

}  // namespace
}  // namespace VeyraEngine::Localization
