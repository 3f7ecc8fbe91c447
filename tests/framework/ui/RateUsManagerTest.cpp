// The framework's rate prompt: when it shows, yes and never, and its fades.
#include "framework/ui/RateUsManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/Veyra.h"
#include "framework/ui/CanvasGroupExtensions.h"
#include "support/TestWorld.h"

namespace VeyraEngine {
namespace {

// Plays through openings of a scene that holds the rate prompt and follows the number kept in the
// player preferences under this key. The number counts openings up to the one that shows the
// prompt, goes back to 0 after "Later", and becomes -1 after "Yes" or "Never", which ends the
// prompting for good. Open loads the scene anew while the preferences carry over, so the order of
// openings and presses within a test matters. The last test covers the canvas group fades on their
// own.
constexpr const char* kCount = "___NUM_OF_LEVEL_PLAYED___";

class RateUsManagerTest : public ::testing::Test {
protected:
    // Opens the scene of the prompt once more.
    void Open(int showEvery = 2) {
        const std::string scene = R"({"objects": [{"name": "Rate", "components": [
            {"type": "VeyraEngine.RateUsManager", "fields": {"NumberOfLevelPlayedToShowRateUs": )" +
                                  std::to_string(showEvery) + R"(,
             "btnYes": {"ref": "yes"}, "btnLater": {"ref": "later"}, "btnNever": {"ref": "never"},
             "popupCanvasGroup": {"ref": "popup"}}}],
            "children": [{"name": "Popup", "components": [{"type": "engine.CanvasGroup", "id": "popup"}],
                "children": [{"name": "Yes", "components": [{"type": "engine.Button", "id": "yes"}]},
                             {"name": "Later", "components": [{"type": "engine.Button", "id": "later"}]},
                             {"name": "Never", "components": [{"type": "engine.Button", "id": "never"}]}]}]}]})";
        // The counter gives each opening its own scene name, so no load asks for the scene that is
        // already active.
        ASSERT_TRUE(world.LoadSceneJson("Level" + std::to_string(++opened), scene));
        // A prompt that has switched itself off is not found by name. The null result is what
        // Prompted reports as not shown, and the popup is then not looked up.
        rate = engine::GameObject::Find("Rate");
        popup = rate ? engine::GameObject::Find("Popup")->GetComponent<engine::CanvasGroup>() : nullptr;
    }
    bool Prompted() const { return rate != nullptr && popup != nullptr; }
    void Press(const char* button) {
        engine::GameObject::Find(button)->GetComponent<engine::Button>()->Press();
        // Slightly longer than the one-second fade, so that the popup has finished fading out when
        // the caller looks at it.
        world.RunFor(1.1);
    }
    int Stored() { return engine::PlayerPrefs::GetInt(kCount, 0); }

    testing_support::TestWorld world;
    engine::GameObject* rate = nullptr;
    engine::CanvasGroup* popup = nullptr;
    int opened = 0;
};

TEST_F(RateUsManagerTest, ShowsOnEverySecondOpeningUntilYesOrNever) {
    Open();
    EXPECT_FALSE(Prompted()) << "the prompt's object is switched off";
    EXPECT_EQ(Stored(), 1);

    Open();
    ASSERT_TRUE(Prompted());
    EXPECT_EQ(popup->alpha(), 0.0f);
    world.RunFor(1.1);
    EXPECT_EQ(popup->alpha(), 1.0f) << "faded in over a second";
    // Showing the prompt does not change the number. It stays at 1 from the first opening until a
    // button is pressed.
    EXPECT_EQ(Stored(), 1);
    Press("Later");
    EXPECT_EQ(Stored(), 0);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "faded out, then switched off";

    Open();
    EXPECT_FALSE(Prompted());
    Open();
    ASSERT_TRUE(Prompted());
    Press("Never");
    EXPECT_EQ(Stored(), -1);
    for (int i = 0; i < 3; ++i) {
        // An opening leaves -1 as it is. Were it counted up like the others, the prompt would come
        // back after a few openings.
        Open();
        EXPECT_FALSE(Prompted());
        EXPECT_EQ(Stored(), -1);
    }
}

TEST_F(RateUsManagerTest, ShowingEveryTimeEndsWithYes) {
    for (int i = 0; i < 2; ++i) {
        Open(1);
        EXPECT_TRUE(Prompted());
        // With a limit of 1 the first opening already shows the prompt, so the number never leaves
        // 0.
        EXPECT_EQ(Stored(), 0);
    }
    world.RunFor(1.1);
    Press("Yes");
    EXPECT_EQ(Stored(), -1);
    Open(1);
    EXPECT_FALSE(Prompted());
}

TEST_F(RateUsManagerTest, FadesJumpToTheirStartAndFadeOutSwitchesTheObjectOff) {
    Veyra::Instance();
    engine::GameObject* panel = world.Create("Panel");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    group->alpha(0.3f);
    // Building the fade sets alpha to 1 right away, whatever it was; only the way down waits for
    // Start.
    auto fade = Extensions::CanvasGroupExtensions::DOFadeOut(*group, 0.5f);
    EXPECT_EQ(group->alpha(), 1.0f) << "at once, before the start";
    fade->Start();
    // Half of the 0.5 seconds has gone, so alpha is near 0.5. A fade that had set out from the old
    // 0.3 would fail the lower bound.
    world.RunFor(0.25);
    EXPECT_GT(group->alpha(), 0.3f);
    EXPECT_LT(group->alpha(), 0.7f);
    world.RunFor(0.3);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(panel->activeSelf());

    // The panel was switched off by the fade out, and it has to be active again as soon as the
    // fade in starts, before any frame runs.
    Extensions::CanvasGroupExtensions::DOFadeIn(*group, 0.5f)->Start();
    EXPECT_TRUE(panel->activeSelf());
    world.RunFor(0.55);
    EXPECT_EQ(group->alpha(), 1.0f);
}

}  // namespace
}  // namespace VeyraEngine
