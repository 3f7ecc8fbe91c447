// Link buttons: an address opened from the scene or the maker's page; the leaderboard button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/AppSettings.h"
#include "shell/ButtonLeaderboard.h"
#include "shell/ButtonOpenUrl.h"
#include "support/TestWorld.h"

namespace {

// Loads small scenes with a link button, presses it and checks which address reaches the platform.
// LinkScene pastes its argument as it is into the component's fields, so it has to be valid JSON
// or empty, and an empty one leaves the component's own default in place. LinkButton looks the
// object up by name, so it must be called after the scene is loaded.
std::string LinkScene(const std::string& urlField) {
    return R"({"objects": [{"name": "Link", "components": [{"type": "engine.Button"},
              {"type": "ButtonOpenUrl", "fields": {)" +
           urlField + "}}]}]}";
}

engine::Button& LinkButton() { return *engine::GameObject::Find("Link")->GetComponent<engine::Button>(); }

TEST(LinkButton, APressOpensTheAddressTheSceneGaveOrTheMakersPage) {
    testing_support::TestWorld tw;
    tw.LoadSceneJson("Link", LinkScene(R"("URL": "https://www.example.com/help")"));
    LinkButton().Press();
    EXPECT_EQ(tw.platform().openedUrls, std::vector<std::string>{"https://www.example.com/help"});

    tw.LoadSceneJson("Link", LinkScene(""));
    // The platform belongs to the world and not to the scene, so the address from the first press
    // would still be in the list.
    tw.platform().openedUrls.clear();
    LinkButton().Press();
    const std::string page = Zelvo::Plus::AppSettings::Load().moreGamesUrl;
    // An empty page would be compared with itself and say nothing about the default.
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(tw.platform().openedUrls, std::vector<std::string>{page});
}

// A field that is present but empty differs from one left out: it replaces the default, so the
// button does not fall back to the maker's page.
TEST(LinkButton, AnEmptyAddressGoesToThePlatformWhichRefusesIt) {
    testing_support::TestWorld tw;
    tw.LoadSceneJson("Link", LinkScene(R"("URL": "")"));
    LinkButton().Press();
    EXPECT_TRUE(tw.platform().openedUrls.empty());
    EXPECT_TRUE(tw.log().Contains("Refused to open", engine::LogLevel::Error));
}

TEST(LeaderboardButton, OnlySaysItNeedsAMobileLeaderboardService) {
    testing_support::TestWorld tw;
    tw.Create("Leaderboard")->AddComponent<ButtonLeaderboard>()->OnClickedOpenLeaderboard();
    // A single entry means that the click does nothing else that would be logged, and no error
    // comes with the message.
    EXPECT_EQ(tw.log().entries().size(), 1u);
    EXPECT_TRUE(tw.log().Contains("leaderboard works only on mobile devices", engine::LogLevel::Info));
}

}  // namespace
