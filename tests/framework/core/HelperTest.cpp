// Helper: the store page opened and sound effects handed to the sound manager.
#include "framework/core/Helper.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace VeyraEngine {
namespace {

TEST(Helper, OpensTheStorePageAndHandsEffectsToTheSoundManager) {
    testing_support::TestWorld world;
    Helper* helper = world.Create("Buttons")->AddComponent<Helper>();
    helper->OpenAndroidMarketUrl("com.zelvo.wibblo");
    helper->OpenUrl("https://example.org");
    EXPECT_EQ(world.platform().openedUrls,
              (std::vector<std::string>{"market://details?id=com.zelvo.wibblo", "https://example.org"}));

    // playEffect is static, so the installed player is saved here and put back at the end. Left
    // null, it would stay so for later tests in the same process.
    const Helper::EffectPlayer installed = Helper::playEffect;
    int played = 0;
    Helper::playEffect = [&](const std::shared_ptr<engine::AudioClip>&) { ++played; };
    helper->PlaySound(nullptr);
    Helper::playEffect = nullptr;
    helper->PlaySound(nullptr);  // nothing to play through: a log line, no crash
    Helper::playEffect = installed;
    EXPECT_EQ(played, 1);

    helper->Quit();
    EXPECT_TRUE(world.world().quitRequested());
}

}  // namespace
}  // namespace VeyraEngine
