// The shell's panels in the game scene: one at a time, the back key, and the first frame of a level.
#include <gtest/gtest.h>

#include "GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "shell/MoreGameManager.h"
#include "shell/PanelQueue.h"
#include "shell/RateUsManger.h"
#include "shell/TransManager.h"

namespace {

using game_test::GameScene;
using game_test::GameSceneOptions;
using Zelvo::Plus::PanelQueue;

// Plays the shell's panels through menus, games and reloads, checking that one panel shows at a
// time and what the back key does at each moment. A level is ended by a wall put on the head and
// frames stepped until Ended; the watch is then reset if another reload is to be awaited. Outcomes
// are read from the panel objects, the queue, the stored settings and what the platform recorded.
// PressBack holds the key for one frame and releases it in the next, so each press also moves the
// game on by two frames.
void PressBack(GameScene& s) {
    auto& input = s.tw.world().GetSystem<engine::InputSystem>();
    input.Queue(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
    s.Step();
    input.Queue(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
    s.Step();
}

// The next draw of the engine's generator (the ads' one-in-four chance) comes out as `value`.
void NextAdDrawIs(int value) {
    // Tries seeds in turn until one fits. `value` must be one that Range(0, 4) can give, or the
    // search never ends.
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        // A copy is drawn from, so the engine's own generator stays at its start and gives the
        // wanted number at its next draw.
        engine::RandomGenerator next = engine::Random::global();
        if (next.Range(0, 4) == value) return;
    }
}

// The game ends against a wall; returns once the level has reloaded (the next frame is its first).
void LoseAndReload(GameScene& s, bool withAd) {
    s.ClickStart();
    s.HoldStill();
    // Seeded after the start and right before the wall, since any other draw from the engine's
    // generator in between would use up the chosen number.
    if (withAd) NextAdDrawIs(0);
    s.Wall(s.head().transform().position());
    while (!s.Ended()) s.Step();
    // Without this Ended would stay true, and a later wait for the next reload would end at once.
    s.ResetReloadWatch();
}

bool RatePanelUp() { return Zelvo::Plus::RateUsManger::instance->RateUI->activeSelf(); }

TEST(Panels, TheRatePromptWaitsForTheHouseAdAndTheBackKeyClosesEachInTurn) {
    GameSceneOptions options;
    options.storedInts = {{"ShowRate", 3}};  // the next request shows the prompt
    GameScene s(options);
    // The ad has to be loaded before the level ends, as it is shown at the end of the game.
    s.ads().CompleteLoad();
    LoseAndReload(s, true);
    ASSERT_EQ(s.ads().shows, 1);
    EXPECT_TRUE(s.ads().IsInterstitialShowing()) << "the ad outlives the level";

    s.Step(3);
    EXPECT_EQ(PanelQueue::Current().shown(), "ad");
    EXPECT_TRUE(PanelQueue::Current().IsWaiting("rate"));
    EXPECT_FALSE(RatePanelUp()) << "never over the ad";

    // The first press reaches only the ad; the prompt that takes its place in those two frames
    // must survive it.
    PressBack(s);
    EXPECT_FALSE(s.ads().IsInterstitialShowing());
    EXPECT_TRUE(RatePanelUp()) << "its turn once the ad is closed";
    PressBack(s);
    EXPECT_FALSE(RatePanelUp());
    EXPECT_EQ(PanelQueue::Current().shown(), "");
    // Back closed the prompt; had it counted as a yes, a page would have been opened.
    EXPECT_TRUE(s.tw.platform().openedUrls.empty());
}

TEST(Panels, TheMoreGamesPanelWaitsForTheLanguagePanel) {
    GameScene s;
    auto& trans = *Zelvo::Plus::TransManager::instance;
    auto& more = *Zelvo::Plus::MoreGameManager::Instance;
    ASSERT_TRUE(s.tw.world().GetSystem<engine::UiSystem>().ClickButton("LanguageButton"));
    more.ShowMoreGamesUI();
    s.Step();
    EXPECT_TRUE(trans.TransUI->activeSelf());
    EXPECT_FALSE(more.MoreGameUI->activeSelf());
    // The start button is hidden with the panel's showing, not with the request, so it is still
    // there while the panel waits.
    EXPECT_TRUE(more.btnstart->activeSelf());

    PressBack(s);
    EXPECT_FALSE(trans.TransUI->activeSelf());
    EXPECT_TRUE(more.MoreGameUI->activeSelf());
    EXPECT_FALSE(more.btnstart->activeSelf());
    PressBack(s);
    EXPECT_FALSE(more.MoreGameUI->activeSelf());
    EXPECT_TRUE(more.btnstart->activeSelf());
    EXPECT_TRUE(more.btnplus->activeSelf());
}

TEST(Panels, APressInALevelsFirstFrameStartsTheGameAndThePromptWaitsForTheNextMenu) {
    GameSceneOptions options;
    options.storedInts = {{"ShowRate", 3}};
    GameScene s(options);
    LoseAndReload(s, false);

    // Where the prompt's yes button would be, in the first frame of the new level.
    auto& input = s.tw.world().GetSystem<engine::InputSystem>();
    const engine::Vector2 yes{270, 440};
    input.Queue(engine::InputEvent::MouseMove(yes));
    input.Queue(engine::InputEvent::MouseDown(0, yes));
    // All three events are queued for one frame, because press and release must both land in the
    // level's first frame.
    input.Queue(engine::InputEvent::MouseUp(0, yes));
    s.Step();
    EXPECT_EQ(s.gm().listCirles.size(), 1u) << "the start control took the press";
    EXPECT_TRUE(s.tw.platform().openedUrls.empty()) << "no store page";
    s.Step(30);
    EXPECT_FALSE(RatePanelUp()) << "no prompt over a game";
    // The count is still 3, so the request was not spent and the next menu can show the prompt;
    // showing it sets the count to 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowRate"), 3);

    s.Wall(s.head().transform().position());
    while (!s.Ended()) s.Step();
    s.ResetReloadWatch();
    s.Step();
    EXPECT_TRUE(RatePanelUp()) << "the next menu shows it";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowRate"), 0);
}

TEST(Panels, BackAtTheMenuLeavesTheAppButNeverAPanelOrAGameInPlay) {
    GameScene s;
    s.tw.platform().backLeaves = true;  // a phone, a browser page
    // A reference, so each later check reads the platform's current count.
    const int& left = s.tw.platform().leftByBack;
    auto& trans = *Zelvo::Plus::TransManager::instance;
    ASSERT_TRUE(s.tw.world().GetSystem<engine::UiSystem>().ClickButton("LanguageButton"));
    s.Step();
    PressBack(s);
    EXPECT_FALSE(trans.TransUI->activeSelf()) << "back closes the panel";
    EXPECT_EQ(left, 0);

    s.ClickStart();
    s.HoldStill();
    PressBack(s);
    EXPECT_EQ(left, 0) << "back during play does nothing";
    s.Wall(s.head().transform().position());
    while (!s.Ended()) PressBack(s);
    EXPECT_EQ(left, 0) << "nor while the game ends";
    // The default of -1 stands for no stored score; anything above it shows that the game's end
    // saved one.
    EXPECT_GT(engine::PlayerPrefs::GetInt("_LASTSCORE", -1), -1);

    s.Step();
    PressBack(s);
    EXPECT_EQ(left, 1) << "at the next menu it leaves";
    EXPECT_FALSE(s.tw.world().quitRequested()) << "the page may stay (a refused close): the game goes on";
}

TEST(Panels, BackAtTheMenuOfADesktopWindowDoesNothing) {
    GameScene s;
    PressBack(s);
    EXPECT_EQ(s.tw.platform().leftByBack, 0);
    EXPECT_FALSE(s.tw.world().quitRequested());
}

}  // namespace
