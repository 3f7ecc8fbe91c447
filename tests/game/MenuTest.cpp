// The menu: the level fading in, stored scores in the player's language, start, the score label.
#include <gtest/gtest.h>

#include "GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "shell/TransManager.h"

namespace {

using game_test::GameScene;
using game_test::GameSceneOptions;
using Zelvo::Wibblo::E_CircleType;

// Follows the menu from a level's first frame into play by reading labels, alphas and the chain
// off the manager after set stretches of game time. Stored scores and the device's language must
// be in the options, because the constructor has loaded the scene and stepped a frame by the time
// it returns. The later tests leave the menu with ClickStart, and the last one eats circles to
// move the score.
TEST(Menu, LevelFadesInAndShowsTheStoredScores) {
    GameSceneOptions options;
    options.storedInts = {{"_LASTSCORE", 3}, {"_BESTSCORE", 17}};
    GameScene s(options);
    auto& gm = s.gm();
    EXPECT_EQ(gm.textScore->text(), "Score 0");
    // A run's first menu shows the stored scores at once (they count up only after a game).
    EXPECT_EQ(gm.textLastScore->text(), "Last 3");
    EXPECT_EQ(gm.textBestScore->text(), "Best 17");
    // One frame has passed, so the fade is under way but not done; 0.35 s later the same alpha
    // must be full.
    EXPECT_LT(gm.spriteMaterial->color().a, 1.0f);
    EXPECT_LT(gm.textStart->color().a, 0.85f);
    EXPECT_EQ(gm.menu_canvasGroups[0]->alpha(), 1.0f);
    EXPECT_EQ(gm.instruction_canvasGroups[0]->alpha(), 0.0f);
    s.RunFor(0.35);
    EXPECT_EQ(gm.spriteMaterial->color().a, 1.0f);
    EXPECT_EQ(gm.lineMaterial->color().a, 1.0f);
    s.RunFor(0.7);
    EXPECT_EQ(gm.textLastScore->text(), "Last 3");
    EXPECT_EQ(gm.textBestScore->text(), "Best 17");
    // 230 / 255 is about 0.902, above the 0.85 checked in the first frame, so the two checks
    // together show the prompt fading in.
    EXPECT_NEAR(gm.textStart->color().a, 230.0f / 255, 1e-3) << "back to the prompt's own alpha";
    EXPECT_TRUE(gm.listCirles.empty());
    EXPECT_TRUE(s.LooseCircles().empty()) << "nothing spawns before the start";
}

// The labels are filled before the language is chosen; they follow it from the first frame, and
// at once when the player picks another.
TEST(Menu, ScoreLabelsSpeakThePlayersLanguageFromTheFirstFrame) {
    GameSceneOptions options;
    options.storedInts = {{"_LASTSCORE", 3}, {"_BESTSCORE", 17}};
    options.deviceLanguage = "German";
    GameScene s(options);
    auto& gm = s.gm();
    EXPECT_EQ(gm.textScore->text(), "Punkte 0");
    EXPECT_EQ(gm.textLastScore->text(), "Zuletzt 3");
    EXPECT_EQ(gm.textBestScore->text(), "Rekord 17");

    // No frame is stepped before the checks, so the labels must change within this call.
    Zelvo::Plus::TransManager::instance->Changelanguage("Thai");
    EXPECT_EQ(gm.textScore->text(), "คะแนน 0");
    EXPECT_EQ(gm.textBestScore->text(), "สูงสุด 17");
}

TEST(Menu, StartFadesTheMenuPlaysTheHintTwiceAndWorksOnce) {
    GameScene s;
    auto& gm = s.gm();
    s.ClickStart();
    ASSERT_EQ(gm.listCirles.size(), 1u);
    // The chain begins with the head itself, so a size of 1 means a running game with nothing
    // eaten yet.
    EXPECT_EQ(gm.listCirles[0].get(), &s.head());
    EXPECT_EQ(engine::GameObject::Find("PlusButton"), nullptr) << "no more-games button during play";
    const double start = s.tw.world().clock().time;

    s.ClickStart();
    EXPECT_EQ(gm.listCirles.size(), 1u) << "a second press does nothing";
    // The start brings one loose circle; a start that ran twice could have left another.
    EXPECT_EQ(s.LooseCircles().size(), 1u);

    auto& hint = *gm.instruction_canvasGroups[0];
    // The second click used up frames as well; taking off the time since `start` puts this check
    // at 1.05 s whatever they cost, just before the hint begins.
    s.RunFor(1.05 - (s.tw.world().clock().time - start));
    EXPECT_EQ(hint.alpha(), 0.0f) << "the hint waits 1.1 s";
    EXPECT_EQ(gm.menu_canvasGroups[0]->alpha(), 0.0f) << "the menu is gone after 1 s";
    s.RunFor(3.1);
    // The three checks fall near 4.15, 7.15 and 10.15 s after `start`: risen, faded, and still
    // dark where a third pass would have risen again.
    EXPECT_NEAR(hint.alpha(), 0.6f, 0.02);
    s.RunFor(3.0);
    EXPECT_NEAR(hint.alpha(), 0.0f, 0.02);
    s.RunFor(3.0);
    EXPECT_NEAR(hint.alpha(), 0.0f, 0.02) << "two passes only";
}

TEST(Menu, ScoreLabelFollowsEveryArrival) {
    GameScene s;
    s.ClickStart();
    ASSERT_TRUE(s.Eat(E_CircleType::add_double_scroe));
    EXPECT_EQ(s.gm().textScore->text(), "Score 2");
    ASSERT_TRUE(s.Eat(E_CircleType::add_scroe));
    // The second circle adds 1 to the 2 already there. Eat returns in the frame the score changes,
    // so the label may not lag behind it.
    EXPECT_EQ(s.gm().textScore->text(), "Score 3");
}

}  // namespace
