// IAD's interstitial pacing: the SDK started from the settings, an ad shown on a draw of 0 once loaded.
#include <gtest/gtest.h>

#include "engine/backends/plugins_recording/RecordingAds.h"
#include "engine/core/Random.h"
#include "engine/plugins/Plugins.h"
#include "shell/AppSettings.h"
#include "shell/IAD.h"
#include "support/TestWorld.h"

namespace {

using Zelvo::Plus::IAD;

// Runs the interstitial component against a recording ads plugin. Creating the scene and stepping
// once starts the SDK, gives the consent and asks for the first ad. Later calls to
// ShowInterstitialAd show an ad only if a random draw gives 0 and one is loaded, and then ask for
// the next. The tests complete loads and close ads by hand, and they foresee each draw from a copy
// of the global generator.
struct AdsScene {
    AdsScene() {
        tw.LoadSceneJson("Ads", R"({"objects": [{"name": "Shell", "components": [{"type": "Zelvo.Plus.IAD"}]}]})");
        tw.Step();
    }
    engine::RecordingAds& ads() { return dynamic_cast<engine::RecordingAds&>(engine::Plugins::ads()); }
    testing_support::TestWorld tw;
};

TEST(InterstitialPacing, StartsTheSdkAndRequestsTheFirstAdFromTheSettings) {
    AdsScene scene;
    const auto settings = Zelvo::Plus::AppSettings::Load();
    // Without this check an empty id in the settings would match an empty id passed to the SDK,
    // and the comparison below would prove nothing.
    ASSERT_FALSE(settings.adAppId.empty());
    EXPECT_EQ(scene.ads().initializedWith, std::vector<std::string>{settings.adAppId});
    ASSERT_EQ(scene.ads().consents.size(), 1u);
    EXPECT_TRUE(scene.ads().consents[0].second);
    EXPECT_EQ(scene.ads().loadRequests, std::vector<std::string>{settings.adInterstitialUnitId});
    EXPECT_EQ(IAD::IADs->ad, settings.adInterstitialUnitId);
}

TEST(InterstitialPacing, ShowsOnADrawOfZeroOnlyWhenLoadedThenRequestsAgain) {
    AdsScene scene;
    engine::Random::InitState(77);
    IAD& iad = *IAD::IADs;
    int zeroDraws = 0;
    // Nothing loaded: even a draw of 0 shows nothing and asks for nothing.
    for (int i = 0; i < 40; ++i) {
        // This is a copy, so drawing from it leaves the global generator where it was, and
        // ShowInterstitialAd then draws the same number. Range leaves out its upper bound: the
        // results are 0 to 3, and 0 comes up about once in four calls.
        engine::RandomGenerator next = engine::Random::global();
        zeroDraws += next.Range(0, 4) == 0;
        iad.ShowInterstitialAd();
    }
    // Makes sure that the first loop really met draws of 0; otherwise the absence of shows would
    // have no meaning.
    ASSERT_GT(zeroDraws, 0);
    EXPECT_EQ(scene.ads().showCalls, 0);
    // The one request is the one made at the start.
    EXPECT_EQ(scene.ads().loadRequests.size(), 1u);

    scene.ads().CompleteLoad();
    int expectedShows = 0, sawKept = 0;
    for (int i = 0; i < 60; ++i) {
        engine::RandomGenerator next = engine::Random::global();
        const bool zero = next.Range(0, 4) == 0;
        // Loaded state and request count are read before the call, because a successful show
        // changes both.
        const bool loaded = scene.ads().IsInterstitialLoaded();
        const std::size_t requests = scene.ads().loadRequests.size();
        iad.ShowInterstitialAd();
        if (zero && loaded) {
            ++expectedShows;
            EXPECT_EQ(scene.ads().loadRequests.size(), requests + 1) << "a fresh request right after showing";
            // Completing the new request gives the next draw of 0 an ad to show; without it the
            // loop would see a single show.
            scene.ads().CompleteLoad();
            scene.ads().CloseInterstitial();  // the player closes it
            scene.tw.Step();
        } else {
            EXPECT_EQ(scene.ads().loadRequests.size(), requests);
            if (!zero) sawKept += scene.ads().IsInterstitialLoaded();
        }
    }
    EXPECT_GT(expectedShows, 0);
    EXPECT_GT(sawKept, 0) << "draws of 1 to 3 leave the loaded ad for later";
    // Both counters equal the forecast, so the component does not even call the plugin on draws
    // that it passes over.
    EXPECT_EQ(scene.ads().shows, expectedShows);
    EXPECT_EQ(scene.ads().showCalls, expectedShows);
}

}  // namespace
