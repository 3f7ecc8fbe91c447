// The shell's pieces as the game scene places them: the shell entries of assets/scenes/Game.json
// over a stand-in for the game's menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/plugins_recording/RecordingAnalytics.h"
#include "engine/backends/plugins_recording/RecordingNotifications.h"
#include "engine/backends/plugins_recording/RecordingShare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/plugins/Plugins.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/localization/Language.h"
#include "framework/localization/LocalizedString.h"
#include "framework/localization/QELLocalization.h"
#include "framework/localization/R3.h"
#include "shell/RateUsManger.h"
#include "shell/ScoresPanel.h"
#include "shell/TransEntry.h"
#include "shell/TransManager.h"
#include "support/TestWorld.h"

namespace {

using VeyraEngine::Localization::Language;
using VeyraEngine::Localization::QELLocalization;

// The game's menu as far as the shell sees it: the start control inside a fading group.
constexpr const char* kMenuStandIn = R"({"name": "Canvas", "components": [{"type": "engine.Canvas"}], "children": [
  {"name": "Menu", "id": "menu", "components": [{"type": "engine.CanvasGroup"}], "children": [
    {"name": "StartButton", "id": "start"}]}]})";

std::string ShellSceneFromGameScene() {
    std::ifstream in(std::string(WIBBLO_ASSETS_DIR) + "/scenes/Game.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json game = nlohmann::json::parse(text.str());
    // json::array states outright that "objects" is a list, here of one element, so that the shell
    // entries can be pushed on behind it.
    nlohmann::json scene = {{"objects", nlohmann::json::array({nlohmann::json::parse(kMenuStandIn)})}};
    for (const auto& object : game.at("objects"))
        if (object.value("template", "").starts_with("templates/shell/")) scene["objects"].push_back(object);
    return scene.dump();
}

// Cuts at commas and trims nothing: "a,b" gives "a" and "b". Empty input gives no names, and a
// comma at the end adds no empty one.
std::vector<std::string> Split(std::string_view names) {
    std::vector<std::string> out;
    std::stringstream in{std::string(names)};
    for (std::string name; std::getline(in, name, ',');) out.push_back(name);
    return out;
}

// Each test gets its own world with the shell scene loaded and two frames run, so clicks and
// settings do not carry over. The assertion in SetUp is fatal: if the scene does not load, the
// test body is not run.
class ShellScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tw.LoadSceneJson("Game", ShellSceneFromGameScene()));
        tw.Step(2);
    }
    engine::UiSystem& ui() { return tw.world().GetSystem<engine::UiSystem>(); }
    bool Click(const std::string& name) { return ui().ClickButton(name); }
    // Goes through the whole log since the world was made, so errors from loading count too. Each
    // one is reported with its message instead of stopping at the first.
    void ExpectNoErrors() {
        for (const engine::LogEntry& e : tw.log().entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
    }
    testing_support::TestWorld tw;
};

TEST_F(ShellScene, BuildsWithoutErrorsAndEveryTextIsALocalizedKey) {
    ExpectNoErrors();
    const std::vector<std::string> keys = Split(VeyraEngine::Localization::R3::strings::Names);
    // The argument true takes in inactive objects as well; without it the texts of the closed
    // panels would be skipped and the total below would fall short.
    const auto texts = engine::GameObject::Find("ShellCanvas")->GetComponentsInChildren<engine::Text>(true);
    int localized = 0;
    for (engine::Text* text : texts) {
        auto* key = text->gameObject().GetComponent<VeyraEngine::Localization::LocalizedString>();
        if (!key) {
            // Only the language entries carry a fixed text (the language's own name), the score
            // list its numbers and days, and a close button its X.
            EXPECT_TRUE(text->gameObject().transform().parent()->gameObject().GetComponent<Zelvo::Plus::TransEntry>() ||
                        text->gameObject().GetComponentInParent<Zelvo::Plus::ScoresPanel>() || text->text() == "X")
                << text->gameObject().name();
            continue;
        }
        ++localized;
        // The key must be among the names R3 lists, so a misspelt key in a template fails here
        // even while its panel is closed.
        EXPECT_NE(std::find(keys.begin(), keys.end(), key->key), keys.end()) << key->key;
        // Only texts on screen have to be filled already; for the hidden ones a known key is
        // enough.
        if (text->gameObject().activeInHierarchy()) {
            EXPECT_FALSE(text->text().empty()) << key->key;
        }
    }
    // rate message, yes, later, never; language button, title; scores title, none yet, close, and
    // each row's watch button
    EXPECT_EQ(localized, 19);
}

TEST_F(ShellScene, TheLanguagePanelOffersEveryLanguageWithItsFlagAndSwitches) {
    Zelvo::Plus::TransManager& trans = *Zelvo::Plus::TransManager::instance;
    const auto& entries = trans.TransList->transform().children();
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(VeyraEngine::Localization::kLanguageCount));
    // The entry at place i must be the language with enum value i. The check of the own names
    // further down relies on this order when it uses a language as an index.
    for (int i = 0; i < VeyraEngine::Localization::kLanguageCount; ++i) {
        const engine::GameObject& entry = entries[static_cast<std::size_t>(i)]->gameObject();
        const std::string name = VeyraEngine::Localization::ToString(static_cast<Language>(i));
        EXPECT_EQ(entry.name(), name);
        EXPECT_EQ(entry.GetComponent<Zelvo::Plus::TransEntry>()->languageName, name);
        // The panel is still closed here, so the search has to include inactive children.
        const auto* flag = entry.GetComponentInChildren<engine::RawImage>(true);
        ASSERT_NE(flag, nullptr) << name;
        EXPECT_TRUE(flag->texture()) << name;
    }
    // Each language is named in itself, so that its speakers find it whatever the current one.
    const std::pair<Language, const char*> ownNames[] = {{Language::German, "Deutsch"},
                                                         {Language::Japanese, "日本語"},
                                                         {Language::Thai, "ไทย"},
                                                         {Language::ChineseTW, "繁體中文"},
                                                         {Language::Arabic, "العربية"}};
    for (const auto& [language, own] : ownNames) {
        const engine::GameObject& entry = entries[static_cast<std::size_t>(language)]->gameObject();
        EXPECT_EQ(entry.GetComponentInChildren<engine::Text>(true)->text(), own);
    }

    EXPECT_FALSE(trans.TransUI->activeSelf());
    ASSERT_TRUE(Click("LanguageButton"));
    tw.Step();
    EXPECT_TRUE(trans.TransUI->activeSelf());
    // An entry's object carries the language's name, so it can be clicked by it. The click alone
    // must switch the language, store the choice and close the panel; no step follows before these
    // checks.
    ASSERT_TRUE(Click("French"));
    EXPECT_EQ(QELLocalization::CurrentLanguage(), Language::French);
    EXPECT_EQ(engine::PlayerPrefs::GetString("userlanguage"), "French");
    EXPECT_FALSE(trans.TransUI->activeSelf());
    const auto* label = engine::GameObject::Find("LanguageButton")->GetComponentInChildren<engine::Text>();
    // The button's label has to follow the new language in the running scene, without a reload.
    EXPECT_EQ(label->text(), *QELLocalization::GetValueOf("TxtLanguage"));
}

TEST_F(ShellScene, TheRatePanelsButtonsRateLaterAndNever) {
    Zelvo::Plus::RateUsManger& rate = *Zelvo::Plus::RateUsManger::instance;
    EXPECT_FALSE(rate.RateUI->activeSelf());
    // With 3 stored, the next automatic request is the fourth and shows the panel.
    engine::PlayerPrefs::SetInt("ShowRate", 3);
    rate.RateUIAutoShow();
    tw.Step();
    EXPECT_FALSE(Click("ShareButton")) << "the panel covers the menu";
    // On Android the store app's link is opened, which is the one held in rate.Link; on the
    // default platform the web page would open instead.
    tw.platform().kind = engine::RuntimePlatform::Android;  // the store app is there
    ASSERT_TRUE(Click("RateYesButton"));
    EXPECT_EQ(tw.platform().openedUrls, std::vector<std::string>{rate.Link});
    EXPECT_FALSE(rate.RateUI->activeSelf());

    // A direct show does not look at the count, so nothing needs to be set first.
    rate.RateUIShow();
    ASSERT_TRUE(Click("RateLaterButton"));
    EXPECT_FALSE(rate.RateUI->activeSelf());

    // The earlier fourth request put the count back to 0, so it is set to 3 again. The automatic
    // way is needed here because a direct show leaves the never button hidden, and the click on it
    // would fail.
    engine::PlayerPrefs::SetInt("ShowRate", 3);
    rate.RateUIAutoShow();
    ASSERT_TRUE(Click("RateNeverButton"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AutoShowRate", 0), 1);
    EXPECT_FALSE(rate.RateUI->activeSelf());
}

TEST_F(ShellScene, MenuControlsShareLinkAndFadeWithTheGamesMenu) {
    ASSERT_TRUE(Click("ShareButton"));
    auto& share = dynamic_cast<engine::RecordingShare&>(engine::Plugins::share());
    ASSERT_EQ(share.texts.size(), 1u);
    // Only the start is compared, since the store links follow the message.
    EXPECT_TRUE(share.texts[0].starts_with(*QELLocalization::GetValueOf("ShareMsg")));
    ASSERT_TRUE(Click("HomePageButton"));
    // One opened page after two clicks: the home page button opens it, while sharing opens none.
    EXPECT_EQ(tw.platform().openedUrls.size(), 1u);
    ASSERT_TRUE(Click("LeaderboardButton"));
    EXPECT_TRUE(tw.log().Contains("leaderboard works only on mobile devices"));

    // The shell's controls are not children of the menu, so they have to follow its group. The
    // step gives them a frame to take over the new alpha before the clicks.
    engine::GameObject::Find("Menu")->GetComponent<engine::CanvasGroup>()->alpha(0);
    tw.Step();
    for (const char* name : {"ShareButton", "HomePageButton", "LeaderboardButton", "LanguageButton"})
        EXPECT_FALSE(Click(name)) << name << " is hidden while the game plays";
    // The alpha goes back to 1 first, so the second case has a fully visible menu group in which
    // only the start control is inactive.
    engine::GameObject::Find("Menu")->GetComponent<engine::CanvasGroup>()->alpha(1);
    engine::GameObject::Find("StartButton")->SetActive(false);
    tw.Step();
    EXPECT_FALSE(Click("ShareButton")) << "hidden while another panel replaces the start control";
}

// Start-up sets one analytics user id and cancels the old reminders once. New ones are scheduled
// when the game is paused, within the SetPaused call itself, as no step follows before the eight
// are counted.
TEST_F(ShellScene, RemindersAndAnalyticsStartWithTheScene) {
    EXPECT_EQ(dynamic_cast<engine::RecordingAnalytics&>(engine::Plugins::analytics()).userIds.size(), 1u);
    auto& reminders = dynamic_cast<engine::RecordingNotifications&>(engine::Plugins::notifications());
    EXPECT_EQ(reminders.cancelAllCalls, 1);
    tw.world().SetPaused(true);
    EXPECT_EQ(reminders.scheduled.size(), 8u);
}

}  // namespace
