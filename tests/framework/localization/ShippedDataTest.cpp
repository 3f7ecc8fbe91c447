// The store the app ships: its template and the per-language files under assets/localization/.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "framework/localization/QELLocalization.h"
#include "framework/localization/R3.h"
#include "support/TestWorld.h"

namespace VeyraEngine::Localization {
namespace {

// Loads the shipped store and checks its data against the enumeration and the key lists compiled
// into R3. SetUp loads the template once per test, and the tests then walk the languages by index
// or make each one current in turn. Order matters: a language's index equals its enum value, and
// its texts follow the order of the Names list. Split turns such a comma-joined list into keys,
// and Count checks how often a placeholder or number occurs in a text.
std::vector<std::string> Split(std::string_view names) {
    std::vector<std::string> out;
    std::stringstream in{std::string(names)};
    for (std::string name; std::getline(in, name, ',');) out.push_back(name);
    return out;
}

// Counts occurrences that do not overlap. The part must not be empty, because the search resumes
// at the match plus the part's length and would otherwise stay in place.
std::size_t Count(const std::string& text, std::string_view part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

class ShippedStore : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so the tests can use store without a null
        // check.
        ASSERT_TRUE(QELLocalization::LoadIfNotInScene());
        store = QELLocalization::InstanceReference.get();
        ASSERT_NE(store, nullptr);
    }

    testing_support::TestWorld world;
    // Borrowed from the static instance; the fixture does not own it.
    QELLocalization* store = nullptr;
};

TEST_F(ShippedStore, HoldsEveryLanguageWithEveryKeyRegistered) {
    EXPECT_EQ(QELLocalization::CurrentLanguage(), Language::English);
    ASSERT_EQ(store->LanguageCount(), kLanguageCount);
    // A language added to the enumeration needs its data at the same position in the template, or
    // this comparison fails.
    for (int value = 0; value < kLanguageCount; ++value)
        EXPECT_EQ(store->LocalizedLanguages()[static_cast<std::size_t>(value)].Language(),
                  static_cast<Language>(value));
    // Compared as ordered lists, so a reordered key fails just like a missing one.
    EXPECT_EQ(store->StringKeys(), Split(R3::strings::Names));
    EXPECT_EQ(store->AudioKeys(), Split(R3::audios::Names));
    EXPECT_EQ(store->SpriteKeys(), Split(R3::sprites::Names));
    // Only errors fail the test; entries of other levels are let through.
    for (const engine::LogEntry& entry : world.log().entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

TEST_F(ShippedStore, EveryLanguageHasATextForEveryKeyAndItsPicturesAndClip) {
    const std::vector<std::string> keys = Split(R3::strings::Names);
    for (LocalizedLanguage& language : store->LocalizedLanguages()) {
        SCOPED_TRACE(language.ToString());
        // Fatal on purpose, because the loop below indexes the entries by key position.
        ASSERT_EQ(language.LocalizedStrings().size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(language.LocalizedStrings()[i].Key(), keys[i]);
            const auto text = language.GetString(keys[i]);
            // Rejects both an absent text and an empty one.
            EXPECT_TRUE(text && !text->empty()) << keys[i];
        }
        // The app name is the same in all languages and must not be translated.
        EXPECT_EQ(language.GetString("AppName"), "Wibblo");
        ASSERT_NE(language.Flag(), nullptr);
        // Compares the object itself, not the picture's contents: the flag has to be the very
        // texture that the resource path loads.
        EXPECT_EQ(language.Flag(),
                  engine::Resources::Load<engine::Texture2D>(LocalizedLanguage::FlagPath(language.Language())));
        EXPECT_NE(language.GetSprite("LocalizedSprite"), nullptr);
        EXPECT_NE(language.GetAudio("Hello"), nullptr);
        EXPECT_FALSE(language.LanguageCode().empty());
    }
}

TEST_F(ShippedStore, TheScoreTextsFormatWithTheScoreInEveryLanguage) {
    const QELString* scoreTexts[] = {&R3::strings::TxtScoreNum, &R3::strings::TxtLastNum, &R3::strings::TxtBestNum};
    for (int value = 0; value < kLanguageCount; ++value) {
        const auto language = static_cast<Language>(value);
        SCOPED_TRACE(ToString(language));
        // Both the lookup and Format read the current language, so it must change before the texts
        // are checked.
        ASSERT_TRUE(QELLocalization::ChangeLanguage(language));
        for (const QELString* key : scoreTexts) {
            const auto text = QELLocalization::GetValueOf(key->key());
            ASSERT_TRUE(text);
            EXPECT_EQ(Count(*text, "{0}"), 1u) << key->key();
            // Together with the count above, this leaves {0} as the only brace group, ruling out a
            // second placeholder or an escaped brace.
            EXPECT_EQ(Count(*text, "{"), 1u) << key->key();
            const auto formatted = key->Format(1234);
            ASSERT_TRUE(formatted);
            // The digits must appear unbroken and once; a grouped form such as 1,234 would fail.
            EXPECT_EQ(Count(*formatted, "1234"), 1u) << *formatted;
            EXPECT_EQ(formatted->find('{'), std::string::npos) << *formatted;
        }
    }
}

TEST_F(ShippedStore, ValidatingKeepsEveryShippedEntry) {
    // The count is taken first because validation edits the tables in place. If a shipped key were
    // not registered, its entry would vanish and the sizes would differ.
    const std::size_t before = store->LocalizedLanguages()[5].LocalizedStrings().size();
    store->Validate();
    EXPECT_EQ(store->LocalizedLanguages()[5].LocalizedStrings().size(), before);
    EXPECT_EQ(store->LocalizedLanguages()[5].LocalizedSprites().size(), 1u);
    EXPECT_EQ(store->LocalizedLanguages()[5].LocalizedAudio().size(), 1u);
}

}  // namespace
}  // namespace VeyraEngine::Localization
