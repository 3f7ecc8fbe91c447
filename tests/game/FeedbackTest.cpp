// The effects of eating and cutting: they show where it happened and end on their own or with the level.
#include <gtest/gtest.h>

#include "GameScene.h"
#include "engine/core/GameObject.h"
#include "game/Feedback.h"

namespace {

using game_test::E_CircleType;
using game_test::GameScene;

int Count(const char* name) {
    int n = 0;
    for (const auto& go : engine::World::Current().objects()) n += go && go->name() == name && go->activeInHierarchy();
    return n;
}

TEST(Feedback, AnEatenCircleBurstsAndTheBurstEndsWithinItsTime) {
    GameScene s;
    s.Step(10);
    s.ClickStart();
    ASSERT_TRUE(s.Eat(E_CircleType::add_scroe_length));
    EXPECT_GE(Count("EatBurst"), 1);
    s.RunFor(Zelvo::Wibblo::Feedback::kBurstSeconds + 0.05);
    EXPECT_EQ(Count("EatBurst"), 0);
}

TEST(Feedback, ACutFlashesAlongTheCutOffPartAndEndsWithTheLevel) {
    GameScene s;
    s.Step(10);
    s.ClickStart();
    for (int i = 0; i < 4; ++i) ASSERT_NE(s.Join(E_CircleType::add_scroe_length), nullptr);
    ASSERT_EQ(s.gm().listCirles.size(), 5u);
    s.Join(E_CircleType::remove_length);
    ASSERT_EQ(s.gm().listCirles.size(), 3u);
    ASSERT_EQ(Count("CutFlash"), 1);
    EXPECT_GE(Count("EatBurst"), 2);  // the circles cut off pop
    engine::World::Current().LoadSceneNow(engine::World::Current().buildScenes().front());
    s.Step();
    EXPECT_EQ(Count("CutFlash"), 0);
    EXPECT_EQ(Count("EatBurst"), 0);
}

}  // namespace
