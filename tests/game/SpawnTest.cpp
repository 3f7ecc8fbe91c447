// Spawning loose circles: inside the playfield and away from the head, extra and cancelled spawns.
#include <gtest/gtest.h>

#include "GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace {

using game_test::GameScene;
using Zelvo::Wibblo::Circle;
using Zelvo::Wibblo::E_CircleType;

// World y of the score label's lower edge.
float ScoreLabelBottom(const Zelvo::Wibblo::GameManager& gm) {
    const engine::Rect box = gm.textScore->GetComponent<engine::RectTransform>()->ScreenRect();
    // The label's box is measured from the top of the screen and world points from the bottom, so
    // y is turned over: on a screen 960 high, a box at 20 with height 40 ends at 900.
    const float bottom = static_cast<float>(engine::Screen::height()) - (box.y + box.height);
    return engine::Camera::main()->ScreenToWorldPoint({0, bottom, 0}).y;
}

TEST(Spawning, LooseCirclesLandInsideThePlayfieldAtLeastThreeUnitsFromTheHead) {
    GameScene s;
    s.ClickStart();
    auto& gm = s.gm();
    const float labelBottom = ScoreLabelBottom(gm);
    // Makes sure the label's limit is the stricter one; otherwise the check on p.y below would not
    // test it.
    ASSERT_LT(labelBottom, 7.5f) << "the label reaches into the playfield";
    ASSERT_EQ(s.LooseCircles().size(), 1u) << "the start spawns the first circle";
    // The centre, two opposite corners, a point off centre and the middle of one side, so the
    // distance rule cuts the field differently each time.
    const engine::Vector3 heads[] = {{0, 0, 0}, {-4.5f, 8, 0}, {4.5f, -8, 0}, {2, 3, 0}, {-4.5f, 0, 0}};
    // The score goes into the name of a spawned circle, which is checked below as _circleBody12.
    gm.point = 12;
    for (const engine::Vector3& at : heads) {
        // The manager and the head's Circle sit on one object, so this moves the head. No frame is
        // stepped in the loop, so it stays there.
        gm.transform().position(at);
        for (int i = 0; i < 60; ++i) {
            Circle* c = gm.InstantiateCircle();
            ASSERT_NE(c, nullptr);
            const engine::Vector3 p = c->transform().position();
            EXPECT_GE(p.x, -4.0f);
            EXPECT_LE(p.x, 4.0f);
            EXPECT_GE(p.y, -7.5f);
            EXPECT_LE(p.y, labelBottom - 0.5f) << "clear of the score label";
            EXPECT_EQ(p.z, 0.0f);
            EXPECT_GE(engine::Vector3::Distance(p, at), 3.0f);
            EXPECT_EQ(c->gameObject().name(), "_circleBody12");
            EXPECT_TRUE(c->gameObject().activeSelf());
            // Destroyed at once rather than at a frame's end, since no frame comes and 300 circles
            // would pile up.
            engine::DestroyImmediate(&c->gameObject());
        }
    }
}

TEST(Spawning, TinyPlayfieldTakesTheFarthestDrawAfterTheBound) {
    GameScene s;
    s.ClickStart();
    auto& gm = s.gm();
    // Leaves a 2 x 2 square for the draws. From its middle a corner is only about 1.41 away, so no
    // draw can reach 3 units and the fallback must be used.
    gm.width = 3;
    gm.height = 3;
    gm.transform().position({0, 0, 0});
    Circle* c = gm.InstantiateCircle();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(s.tw.log().Contains("No spawn point", engine::LogLevel::Warning));
    // A single even draw lies within 1 unit about 79 % of the time, so passing points to the
    // farthest of many having been kept.
    EXPECT_GT(engine::Vector3::Distance(c->transform().position(), {0, 0, 0}), 1.0f)
        << "the farthest of " << gm.kMaxSpawnDraws << " draws in a 2 x 2 square";
}

TEST(Spawning, UsedUpCircleAlwaysSpawnsAndAJoinedOneOnlyOnAnEmptyField) {
    GameScene s;
    s.ClickStart();
    s.HoldStill();
    // This kind stays on the chain after joining, unlike the one below, which is used up on
    // arrival.
    s.Join(E_CircleType::add_scroe_length);
    EXPECT_EQ(s.LooseCircles().size(), 1u) << "the first circle is still on the field: nothing new";
    s.Join(E_CircleType::add_scroe);
    EXPECT_EQ(s.LooseCircles().size(), 2u) << "used up: a new one even with one on the field";
}

TEST(Spawning, ExtraDelayedSpawnFromAScoreOfSixNeverAtFive) {
    GameScene s;
    s.ClickStart();
    s.HoldStill();
    auto& gm = s.gm();
    for (int i = 0; i < 25; ++i) {
        // Set back before each join so that every arrival brings the score to exactly 5; the 25
        // rounds give a chance draw room to show itself.
        gm.point = 4;
        s.Join(E_CircleType::add_scroe);
        ASSERT_EQ(gm.point, 5);
        ASSERT_FALSE(gm.IsInvoking("InstantiateCircle")) << "a score of 5 never gets the extra spawn";
    }
    bool pending = false;
    // With a 40 % chance per round, 25 misses in a row come to about 3 in a million.
    for (int i = 0; i < 25 && !pending; ++i) {
        gm.point = 5;
        s.Join(E_CircleType::add_scroe);
        pending = gm.IsInvoking("InstantiateCircle");
    }
    ASSERT_TRUE(pending) << "at 6 a draw above 60 of 0..100 asks for one (40 %)";
    // Counted after the joins, which spawn circles of their own, so that only the delayed one can
    // add to it.
    const std::size_t loose = s.LooseCircles().size();
    s.RunFor(2.0);
    EXPECT_EQ(s.LooseCircles().size(), loose + 1) << "the extra circle comes 2 s later";
}

TEST(Spawning, GameOverCancelsAPendingExtraSpawn) {
    GameScene s;
    s.ClickStart();
    s.HoldStill();
    auto& gm = s.gm();
    // Asked before each join, so the loop stops with the extra spawn still waiting.
    for (int i = 0; i < 25 && !gm.IsInvoking("InstantiateCircle"); ++i) {
        gm.point = 5;
        s.Join(E_CircleType::add_scroe);
    }
    ASSERT_TRUE(gm.IsInvoking("InstantiateCircle"));
    const std::size_t loose = s.LooseCircles().size();
    s.Wall(s.head().transform().position());
    s.Step(2);
    ASSERT_FALSE(s.gm().IsInvoking("InstantiateCircle"));
    // Past the 2 s after which the spawn would have come, yet short of the reload at 2.3 s, so the
    // circles counted are still those of the same level.
    s.RunFor(2.1);
    ASSERT_FALSE(s.Ended()) << "the level reloads only after 2.3 s";
    EXPECT_EQ(s.LooseCircles().size(), loose);
}

}  // namespace
