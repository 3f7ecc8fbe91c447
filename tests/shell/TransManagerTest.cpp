// TransManager: the language chosen at start-up from the stored name or the device, and kept.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/localization/QELLocalization.h"
#include "support/TestWorld.h"

namespace {

using VeyraEngine::Localization::Language;
using VeyraEngine::Localization::QELLocalization;

// A language panel offering English, French and German.
constexpr const char* kPanelScene = R"({"objects": [
  {"name": "Trans", "components": [
     {"type": "Zelvo.Plus.TransManager", "fields": {"TransUI": {"ref": "panel"}, "TransList": {"ref": "list"}}}]},
  {"name": "Panel", "id": "panel", "active": false, "children": [
     {"name": "List", "id": "list", "children": [{"name": "English"}, {"name": "French"}, {"name": "German"}]}]}
]})";

struct StartUp {
    const char* stored;  // nullptr: first start
    const char* device;
    Language expected;
    const char* storedAfter;
};

class LanguageAtStartUp : public ::testing::TestWithParam<StartUp> {};

TEST_P(LanguageAtStartUp, ChoosesAndRemembers) {
    const StartUp& c = GetParam();
    testing_support::TestWorld tw;
    if (c.stored) engine::PlayerPrefs::SetString("userlanguage", c.stored);
    tw.platform().language = c.device;
    tw.LoadSceneJson("Trans", kPanelScene);
    tw.Step();
    EXPECT_EQ(QELLocalization::CurrentLanguage(), c.expected);
    EXPECT_TRUE(QELLocalization::IsInitialized());
    EXPECT_EQ(engine::PlayerPrefs::GetString("userlanguage"), c.storedAfter);
    EXPECT_TRUE(tw.log().Contains(std::string("userlanguage") + (c.stored ? c.stored : "null")));
    EXPECT_TRUE(tw.log().Contains(std::string("changelanguage") + c.storedAfter));
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageAtStartUp,
                         ::testing::Values(
                             // The panel offers the device's language.
                             StartUp{nullptr, "French", Language::French, "French"},
                             // It does not (Japanese is a language, but no entry of this panel).
                             StartUp{nullptr, "Japanese", Language::English, "English"},
                             // An engine name that is no language of the localization.
                             StartUp{nullptr, "ChineseSimplified", Language::English, "English"},
                             // A stored name wins over the device and needs no entry.
                             StartUp{"Japanese", "French", Language::Japanese, "Japanese"},
                             // Stored in lower case: found ignoring case, kept as written.
                             StartUp{"german", "English", Language::German, "german"},
                             // Stored by an older version under a name that is no language.
                             StartUp{"Latin", "French", Language::English, "English"}));

}  // namespace
