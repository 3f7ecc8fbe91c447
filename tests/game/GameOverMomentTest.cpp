// The end of a game as the player sees it: a new best celebrated, the menu's scores counting up,
// the ending's 2.3 s kept, and the score kept among the player's best.
#include <gtest/gtest.h>

#include "GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "shell/ScoreBook.h"

namespace {

using game_test::GameScene;
using game_test::GameSceneOptions;
using Zelvo::Wibblo::E_CircleType;

// Null while the label is switched off, so the result serves both as the visibility check and as
// the way to reach it.
engine::GameObject* NewBest() { return engine::GameObject::Find("NewBest"); }

TEST(GameOverMoment, ABeatenBestPopsNewBestAndTheEndingStillTakesItsTime) {
    GameSceneOptions options;
    // A stored best of 1 is beaten by the single circle eaten below, which gives 2 points.
    options.storedInts = {{"_BESTSCORE", 1}};
    GameScene s(options);
    ASSERT_FALSE(NewBest()) << "hidden until a best is beaten";
    s.ClickStart();
    ASSERT_TRUE(s.Eat(E_CircleType::add_double_scroe));
    s.HoldStill();
    s.Wall(s.head().transform().position());
    s.Step();
    // Read right after the frame that ends the game, so the ending is measured from its first
    // moment.
    const double over = s.tw.world().clock().time;
    engine::GameObject* label = NewBest();
    ASSERT_NE(label, nullptr);
    EXPECT_LT(label->transform().localScale().x, 0.5f) << "it pops from small";
    s.RunFor(0.5);
    EXPECT_NEAR(label->transform().localScale().x, 1.0f, 1e-4f);
    while (!s.Ended()) s.Step();
    // Includes the 0.5 s already spent on the pop, which shows that the label runs alongside the
    // ending and does not lengthen it.
    EXPECT_NEAR(s.tw.world().clock().time - over, 2.3, 0.05);
    EXPECT_EQ(Zelvo::Plus::ScoreBook::Top().front().score, 2);
}

TEST(GameOverMoment, NoPopBelowTheBestAndTheMenuCountsUpToTheScores) {
    GameSceneOptions options;
    // 40 is far out of reach of the 2 points scored here, so the last score and the best stay
    // different numbers.
    options.storedInts = {{"_BESTSCORE", 40}};
    GameScene s(options);
    s.ClickStart();
    ASSERT_TRUE(s.Eat(E_CircleType::add_double_scroe));
    s.HoldStill();
    s.Wall(s.head().transform().position());
    s.Step();
    EXPECT_FALSE(NewBest());
    while (!s.Ended()) s.Step();
    // Clears the mark of the reload just seen; the scene is now the new level with its menu.
    s.ResetReloadWatch();

    s.Step();
    EXPECT_EQ(s.gm().textLastScore->text(), "Last 0");
    EXPECT_EQ(s.gm().textBestScore->text(), "Best 0");
    s.RunFor(0.5);
    // Halfway is checked on the best score alone, because counting up to 2 has a single value in
    // between.
    const std::string midway = s.gm().textBestScore->text();
    EXPECT_NE(midway, "Best 0");
    EXPECT_NE(midway, "Best 40") << "still counting";
    // 0.5 + 0.6 = 1.1 s after the menu's first frame, by which time both counts have arrived.
    s.RunFor(0.6);
    EXPECT_EQ(s.gm().textLastScore->text(), "Last 2");
    EXPECT_EQ(s.gm().textBestScore->text(), "Best 40");
}

}  // namespace
