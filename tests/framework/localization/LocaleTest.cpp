// Locales: every language's name, code and place, exact name matching, values with no locale.
#include "framework/localization/Locale.h"

#include <gtest/gtest.h>

#include "framework/localization/Language.h"
#include "framework/localization/LanguageExtensions.h"

namespace VeyraEngine::Localization {
namespace {

// What is expected of one language. The test uses a row's index as the enumeration value, so the
// rows must follow the enumeration's order.
struct Row {
    Language language;
    const char* name;
    const char* code;
    int position;  // 1-based, in AllLocales
};

// Rows run in enumeration order, while `position` follows AllLocales. That list is sorted by code
// from "bn" to "zh" (1 to 32), then has Arabic and ChineseTW at the end. French is thus row 1 but
// position 11. Indonesian is expected under "in", not the "id" of ISO 639-1, so code that looks it
// up must use the same spelling.
constexpr Row kTable[] = {
    {Language::English, "English", "en", 8},      {Language::French, "French", "fr", 11},
    {Language::Spanish, "Spanish", "es", 9},      {Language::Italian, "Italian", "it", 16},
    {Language::German, "German", "de", 7},        {Language::Korean, "Korean", "ko", 18},
    {Language::Chinese, "Chinese", "zh", 32},     {Language::Japanese, "Japanese", "ja", 17},
    {Language::Russian, "Russian", "ru", 22},     {Language::Portuguese, "Portuguese", "pt", 21},
    {Language::Polish, "Polish", "pl", 20},       {Language::Bengali, "Bengali", "bn", 1},
    {Language::Bosnian, "Bosnian", "bs", 2},      {Language::Catalan, "Catalan", "ca", 3},
    {Language::Czech, "Czech", "cs", 4},          {Language::Welsh, "Welsh", "cy", 5},
    {Language::Danish, "Danish", "da", 6},        {Language::Finnish, "Finnish", "fi", 10},
    {Language::Hindi, "Hindi", "hi", 12},         {Language::Croatian, "Croatian", "hr", 13},
    {Language::Hungarian, "Hungarian", "hu", 14}, {Language::Indonesian, "Indonesian", "in", 15},
    {Language::Dutch, "Dutch", "nl", 19},         {Language::Slovak, "Slovak", "sk", 23},
    {Language::Albanian, "Albanian", "sq", 24},   {Language::Serbian, "Serbian", "sr", 25},
    {Language::Swedish, "Swedish", "sv", 26},     {Language::Swahili, "Swahili", "sw", 27},
    {Language::Tamil, "Tamil", "ta", 28},         {Language::Thai, "Thai", "th", 29},
    {Language::Turkish, "Turkish", "tr", 30},     {Language::Vietnamese, "Vietnamese", "vi", 31},
    {Language::Arabic, "Arabic", "ar", 33},       {Language::ChineseTW, "ChineseTW", "zh-tw", 34},
};

TEST(Locale, EveryLanguageHasItsNameCodeAndPlace) {
    // An assertion that stops the test, because the loop below indexes the table up to
    // kLanguageCount and would otherwise read past its end.
    ASSERT_EQ(std::size(kTable), static_cast<std::size_t>(kLanguageCount));
    const auto all = Locale::AllLocales();
    ASSERT_EQ(all.size(), 34u);
    for (int value = 0; value < kLanguageCount; ++value) {
        const Row& row = kTable[value];
        SCOPED_TRACE(row.name);
        // Catches a row out of order before its other columns are compared with the wrong
        // language.
        ASSERT_EQ(static_cast<int>(row.language), value);
        EXPECT_EQ(ToString(row.language), row.name);
        EXPECT_EQ(ParseLanguage(row.name), row.language);
        EXPECT_EQ(LanguageExtensions::Code(row.language), row.code);
        const Locale* locale = LanguageExtensions::ToLocale(row.language);
        ASSERT_NE(locale, nullptr);
        // Compares addresses, not contents: ToLocale must return the very object listed in
        // AllLocales. For French, position 11 is index 10.
        EXPECT_EQ(locale, all[static_cast<std::size_t>(row.position - 1)]);
        EXPECT_EQ(locale->Name(), row.name);
        EXPECT_EQ(locale->ToString(), row.name);
        // Built-in locales have an empty third part, so the text ends in a separator, as in
        // "English : en : ".
        EXPECT_EQ(locale->Informations(), std::string(row.name) + " : " + row.code + " : ");
    }
    EXPECT_EQ(all.front(), &Locale::Bengali);
    EXPECT_EQ(all[7], &Locale::English);
    EXPECT_EQ(all.back(), &Locale::ChineseTW);
}

TEST(Locale, NamesAreMatchedExactly) {
    EXPECT_EQ(Locale::WithName("English"), &Locale::English);
    EXPECT_EQ(Locale::WithName("english"), nullptr);
    EXPECT_EQ(ParseLanguage("german"), std::nullopt);
    // The second argument makes the comparison ignore case; without it, the line above finds
    // nothing. It does not loosen anything else, so a name that merely begins with a member's name
    // still fails below.
    EXPECT_EQ(ParseLanguage("german", true), Language::German);
    EXPECT_EQ(ParseLanguage("CHINESEtw", true), Language::ChineseTW);
    EXPECT_EQ(ParseLanguage("ChineseSimplified", true), std::nullopt);
}

TEST(Locale, AValueOutsideTheEnumerationHasNoLocale) {
    // The values run from 0 to 33, so 34 is the first one past the end. It has no name, its text
    // falls back to the number, and its code is empty rather than an error.
    const auto outside = static_cast<Language>(34);
    EXPECT_EQ(MemberName(outside), std::nullopt);
    EXPECT_EQ(ToString(outside), "34");
    EXPECT_EQ(LanguageExtensions::ToLocale(outside), nullptr);
    EXPECT_EQ(LanguageExtensions::Code(outside), "");
    // A negative value needs a lower bound check of its own; testing against the count alone would
    // let it through as an index.
    EXPECT_EQ(LanguageExtensions::ToLocale(static_cast<Language>(-1)), nullptr);
}

// Constructing a locale does not register it: the lookup by name and the list of 34 stay as they
// were. It also shows the third part of Informations filled in.
TEST(Locale, AConstructedLocaleIsNotBuiltIn) {
    const Locale custom("Klingon", "tlh", "QonoS");
    EXPECT_EQ(custom.Informations(), "Klingon : tlh : QonoS");
    EXPECT_EQ(Locale::WithName("Klingon"), nullptr);
    EXPECT_EQ(Locale::AllLocales().size(), 34u);
}

}  // namespace
}  // namespace VeyraEngine::Localization
