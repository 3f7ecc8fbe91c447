// RateUsManger: the rate prompt on every fourth request, never, direct shows, game-over reloads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "shell/AppSettings.h"
#include "shell/RateUsManger.h"
#include "support/TestWorld.h"

namespace {

using Zelvo::Plus::RateUsManger;

// A rate panel with its never button, and the game-over listener beside the manager.
constexpr const char* kRateScene = R"({"objects": [
  {"name": "Rate", "components": [
     {"type": "Zelvo.Plus.RateUsManger", "fields": {"RateUI": {"ref": "panel"}, "NeverBtn": {"ref": "never"}}},
     {"type": "Zelvo.Plus.RateUsOnGameOver"}]},
  {"name": "Panel", "id": "panel", "children": [{"name": "Never", "id": "never"}]}
]})";

// Counts saves, to see that every change reaches the disk.
class CountingPrefs final : public engine::PrefsStore {
public:
    // Only counts and reports success; nothing is written, so a test can compare the number of
    // saves with the number of changes.
    bool Save() override {
        ++saves;
        return true;
    }
    int saves = 0;
};

// Hands the store over to the options but leaves the caller a plain pointer to it. The pointer is
// taken before the move and is good only as long as the world that ends up owning the store.
testing_support::TestWorldOptions WithCountingPrefs(CountingPrefs*& prefs) {
    auto owned = std::make_unique<CountingPrefs>();
    prefs = owned.get();
    testing_support::TestWorldOptions options;
    options.prefs = std::move(owned);
    return options;
}

struct RateScene {
    explicit RateScene(testing_support::TestWorldOptions options = {}) : tw(std::move(options)) {
        tw.LoadSceneJson("Rate", kRateScene);
        tw.Step();
    }
    // Looked up afresh at each call, because a reload replaces the manager and its panel; a
    // reference kept from before Reload() would point at destroyed objects.
    RateUsManger& rate() { return *RateUsManger::instance; }
    bool panelShown() { return rate().RateUI->activeSelf(); }
    bool neverShown() { return rate().NeverBtn->activeSelf(); }
    // The default of -1 tells a count that was never stored from a stored 0, which is what the
    // fourth request leaves behind.
    int count() { return engine::PlayerPrefs::GetInt("ShowRate", -1); }
    // The level ends and loads again, as at every game over.
    void Reload() {
        // The load is only asked for here; the steps let it happen and let the new level's
        // start-up and its game-over request run.
        engine::SceneManager::LoadScene("Rate");
        tw.Step(2);
    }
    testing_support::TestWorld tw;
};

TEST(RatePrompt, StartsHiddenAndShowsWithNeverOnEveryFourthRequest) {
    CountingPrefs* prefs = nullptr;
    RateScene scene(WithCountingPrefs(prefs));
    EXPECT_FALSE(scene.panelShown());
    EXPECT_FALSE(scene.neverShown());
    // Eight requests make two full rounds: the stored count goes 1, 2, 3, 0 and then the same
    // again. There is exactly one save per request, so the hiding in between must not save.
    for (int request = 1; request <= 8; ++request) {
        SCOPED_TRACE(request);
        scene.rate().RateUIAutoShow();
        const bool shows = request % 4 == 0;
        EXPECT_EQ(scene.panelShown(), shows);
        EXPECT_EQ(scene.neverShown(), shows);
        EXPECT_EQ(scene.count(), request % 4);
        EXPECT_EQ(prefs->saves, request);
        if (shows) scene.rate().RateUIHide();
    }
}

TEST(RatePrompt, NeverStopsTheAutomaticShowingForGoodAndKeepsTheCount) {
    CountingPrefs* prefs = nullptr;
    RateScene scene(WithCountingPrefs(prefs));
    // A stored 3 makes the next request the fourth, so the panel comes up at once. The two saves
    // expected below are one for that request and one for the never choice; SetInt itself does not
    // save.
    engine::PlayerPrefs::SetInt("ShowRate", 3);
    scene.rate().RateUIAutoShow();
    ASSERT_TRUE(scene.panelShown());
    scene.rate().NeverShow();
    EXPECT_FALSE(scene.panelShown());
    EXPECT_FALSE(scene.neverShown());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AutoShowRate", 0), 1);
    EXPECT_EQ(prefs->saves, 2);

    // Starting from 2, the second of these six requests would have shown the panel. After the
    // never choice, requests neither show it nor move the count.
    engine::PlayerPrefs::SetInt("ShowRate", 2);
    for (int i = 0; i < 6; ++i) scene.rate().RateUIAutoShow();
    EXPECT_FALSE(scene.panelShown());
    EXPECT_EQ(scene.count(), 2);
}

TEST(RatePrompt, DirectShowLeavesTheNeverButtonAsItIsAndOpensTheStorePage) {
    RateScene scene;
    scene.rate().RateUIShow();
    EXPECT_TRUE(scene.panelShown());
    EXPECT_FALSE(scene.neverShown());
    EXPECT_EQ(scene.count(), -1) << "a direct show counts nothing";

    const auto settings = Zelvo::Plus::AppSettings::Load();
    // The platform is switched between two calls on the same manager, so the choice of link has to
    // be made at each call and not once at start-up.
    scene.tw.platform().kind = engine::RuntimePlatform::Android;
    scene.rate().OpenUrl();
    scene.tw.platform().kind = engine::RuntimePlatform::LinuxPlayer;
    scene.rate().OpenUrl();
    const std::vector<std::string> expected{"market://details?id=" + settings.packageId,
                                            settings.androidStorePrefix + settings.packageId};
    EXPECT_EQ(scene.tw.platform().openedUrls, expected) << "the store app, else its web page";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AutoShowRate", 0), 0) << "opening the store does not stop the prompts";
}

// The first load leaves the count unset at -1; the reloads then store 1, 2, 3 and 0. On the
// fourth, the request has to come after the manager's own start-up, which hides the panel, or the
// prompt would vanish at once.
TEST(RatePrompt, EveryReloadAfterAGameOverIsOneRequestAndTheFourthShowsInTheNewLevel) {
    RateScene scene;
    EXPECT_EQ(scene.count(), -1) << "the first level of a run is no game over";
    for (int reload = 1; reload <= 4; ++reload) {
        SCOPED_TRACE(reload);
        scene.Reload();
        EXPECT_EQ(scene.count(), reload % 4);
        EXPECT_EQ(scene.panelShown(), reload == 4) << "shown after the new level's start-up hid it";
    }
    // Ten more frames in the same level must add nothing; a request made every frame would move
    // the count away from 0.
    scene.tw.Step(10);
    EXPECT_EQ(scene.count(), 0) << "one request per level";
    EXPECT_TRUE(scene.panelShown());
}

}  // namespace
