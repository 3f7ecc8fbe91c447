// Game over by a line through the head or by contact: scores, events, ads, materials, the reload.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/prefs/FilePrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/ColorManager.h"

namespace {

using game_test::GameScene;
using game_test::GameSceneOptions;
using Zelvo::Wibblo::Circle;
using Zelvo::Wibblo::E_CircleType;

// Head and two segments, the second segment's line laid across the head: the next frame ends
// the game.
engine::LineRenderer& PrepareCrossing(GameScene& s) {
    // The circles are placed relative to the head, so it has to stay where it is.
    s.HoldStill();
    s.head()._collider->enabled(false);  // no crossing while the chain is built
    s.Join(E_CircleType::add_scroe_length);
    Circle& second = *s.Join(E_CircleType::add_scroe_length);
    s.head()._collider->enabled(true);
    const engine::Vector3 head = s.head().transform().position();
    // With the two segments at x = -2 and x = 2 on the head's height, the line between them runs
    // through the head's centre.
    s.gm().listCirles[1]->transform().position(head + engine::Vector3{-2, 0, 0});
    second.transform().position(head + engine::Vector3{2, 0, 0});
    // The line belongs to the second segment, the one that casts; the first segment's line is only
    // drawn.
    return *second.line;
}

// Runs the one frame in which the crossing is found. Tests that must look at something just before
// that frame call PrepareCrossing and step themselves.
engine::LineRenderer& CrossTheHead(GameScene& s) {
    engine::LineRenderer& line = PrepareCrossing(s);
    s.Step();
    return line;
}

TEST(LineCrossGameOver, StoresScoresReportsShakesTheLineAndReloads) {
    GameSceneOptions options;
    options.storedInts = {{"_BESTSCORE", 1}};
    GameScene s(options);
    s.ClickStart();
    const engine::Color theme = engine::Camera::main()->backgroundColor();
    engine::LineRenderer& line = CrossTheHead(s);
    // The reload destroys the line, so the loop below asks this Ref before it uses the plain
    // reference's object.
    const engine::Ref<engine::LineRenderer> crossing(&line);

    EXPECT_EQ(s.SoundsPlayed("fail"), 1);
    // Two joined segments at one point each make the 2.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_LASTSCORE"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_BESTSCORE"), 2) << "2 beats the stored 1";
    ASSERT_EQ(s.analytics().events.size(), 1u);
    // The event carries the counter's value from before this game, 0, and the counter then goes up
    // to 1.
    EXPECT_EQ(s.analytics().events[0].name, "Start0");
    EXPECT_EQ(s.analytics().events[0].parameterName, "Start0");
    EXPECT_EQ(s.analytics().events[0].value, 1.0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Startstimes"), 1);
    EXPECT_FALSE(s.head()._collider->enabled()) << "the crossing cannot end the game twice";
    EXPECT_FALSE(s.tw.log().Contains("战斗结束变色")) << "no theme change on this path";

    float thinnest = 1, widest = 0;
    double reloadedAfter = -1;
    const double start = s.tw.world().clock().time;
    // Ends at the reload, or after 3 seconds if none comes; reloadedAfter then stays -1 and fails
    // the check below.
    while (s.tw.world().clock().time - start < 3.0 && reloadedAfter < 0) {
        s.Step();
        // Has to come before the checks of head and line, which belong to the old level and are
        // gone after the reload.
        if (s.Ended()) {
            reloadedAfter = s.tw.world().clock().time - start;
            break;
        }
        const engine::Vector3 scale = s.head().transform().localScale();
        ASSERT_TRUE(crossing);
        // At a scale of (1, 1) the width is 0.05 * 2 = 0.1. The bounds after the loop, 0.09 and
        // 0.11, thus mean that the mean of the two scales went below 0.9 and above 1.1.
        EXPECT_NEAR(crossing->startWidth(), 0.05f * (scale.x + scale.y), 1e-5);
        EXPECT_EQ(crossing->startWidth(), crossing->endWidth());
        thinnest = std::min(thinnest, crossing->startWidth());
        widest = std::max(widest, crossing->startWidth());
        EXPECT_EQ(engine::Camera::main()->backgroundColor(), theme) << "the theme colour stays until the reload";
        EXPECT_EQ(s.SoundsPlayed("fail"), 1);
    }
    EXPECT_LT(thinnest, 0.09f) << "the width pulses with the shake";
    EXPECT_GT(widest, 0.11f);
    EXPECT_NEAR(reloadedAfter, 2.3, 0.05);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_BESTSCORE"), 2);
}

// The steering and the pulse stop at the crossing, the lines do not: a segment moved during the
// shake keeps its line, and one more crossing ends nothing.
TEST(LineCrossGameOver, LinesFollowTheirCirclesThroughTheEnding) {
    GameScene s;
    s.ClickStart();
    engine::LineRenderer& line = CrossTheHead(s);
    ASSERT_EQ(s.SoundsPlayed("fail"), 1);
    Circle& second = *s.gm().listCirles[2];
    const engine::Vector3 head = s.head().transform().position();
    // Two different heights, so that a line updated once and then left alone would fail the second
    // time.
    for (const float y : {1.0f, -1.5f}) {
        second.transform().position(head + engine::Vector3{2, y, 0});
        s.Step();
        // Point 0 is the segment's own end of the line and must match its circle exactly.
        EXPECT_EQ(line.GetPosition(0), head + engine::Vector3(2, y, 0));
    }
    EXPECT_EQ(s.head().transform().position(), head) << "no steering in the ending";
    EXPECT_EQ(s.SoundsPlayed("fail"), 1);
}

TEST(LineCrossGameOver, GameCounterNamesEventsAcrossReloads) {
    GameSceneOptions options;
    options.storedInts = {{"AutoShowRate", 1}};  // no rate panel over the start control
    GameScene s(options);
    for (int game = 0; game < 2; ++game) {
        // Ended would otherwise still report the reload of the previous game, and the wait below
        // would stop at once.
        s.ResetReloadWatch();
        s.ClickStart();
        CrossTheHead(s);
        while (!s.Ended()) s.Step();
        s.Step();
    }
    ASSERT_EQ(s.analytics().events.size(), 2u);
    EXPECT_EQ(s.analytics().events[0].name, "Start0");
    EXPECT_EQ(s.analytics().events[1].name, "Start1");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Startstimes"), 2);
}

TEST(LineCrossGameOver, TheGameCounterIsOnDiskAsItsEventIsSent) {
    // The process id in the name keeps test runs at the same time from sharing a file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("wibblo_counter_" + std::to_string(getpid()) + ".json");
    // A file left by an earlier run would be read as a stored counter, and the game would not
    // start from 0.
    std::filesystem::remove(file);
    GameSceneOptions options;
    // The game works on a real file here. The check opens a second store on it, which knows only
    // what has been written, not what the game holds in memory.
    options.prefsFile = file.string();
    GameScene s(options);
    s.ClickStart();
    CrossTheHead(s);
    ASSERT_EQ(s.analytics().events.size(), 1u);
    // The app is killed now, during the ending: what the next start reads is what is on disk.
    EXPECT_EQ(std::get<int>(*engine::FilePrefsStore(file.string()).Get("Startstimes")), 1);
    std::filesystem::remove(file);
}

TEST(LineCrossGameOver, EveryGameOverGivesTheLoadedAdItsOneInFour) {
    GameSceneOptions options;
    options.storedInts = {{"AutoShowRate", 1}};  // no rate panel over the start control
    GameScene s(options);
    bool shown = false, skipped = false;
    // Plays until both outcomes have been seen, 16 games at most.
    for (int game = 0; game < 16 && !(shown && skipped); ++game) {
        s.ResetReloadWatch();
        s.ClickStart();
        // Each round starts with an ad that is ready, so whether it is shown depends on the draw
        // alone.
        s.ads().CompleteLoad();
        const int before = s.ads().shows;
        const std::size_t requests = s.ads().loadRequests.size();
        PrepareCrossing(s);
        // A copy, so looking ahead does not use up the game's own draw. It is taken after the
        // chain is built, because a draw in between would put the copy out of step.
        engine::RandomGenerator next = engine::Random::global();
        const bool zero = next.Range(0, 4) == 0;  // the ad's draw comes first in the ending
        s.Step();
        // A draw of 0 shows the ad and asks for the next one; 1, 2 and 3 do neither.
        EXPECT_EQ(s.ads().shows, before + (zero ? 1 : 0));
        EXPECT_EQ(s.ads().loadRequests.size(), requests + (zero ? 1 : 0));
        (zero ? shown : skipped) = true;
        // The count runs over all games, one fail for each.
        ASSERT_EQ(s.SoundsPlayed("fail"), game + 1) << "game " << game;
        // Capped at 300 frames, so an ending that never reloads fails the assert instead of
        // hanging the test.
        for (int f = 0; f < 300 && !s.Ended(); ++f) s.Step();
        ASSERT_TRUE(s.Ended()) << "game " << game;
        s.Step();
    }
    EXPECT_TRUE(shown && skipped);
}

TEST(LineCrossGameOver, MaterialsAreClearAtTheReloadAndFadeBackIn) {
    GameScene s;
    s.ClickStart();
    CrossTheHead(s);
    // Both pointers are held across the reload, to see whether the new level uses the same
    // material or has made another.
    const auto sprite = s.gm().spriteMaterial;
    const auto line = s.gm().lineMaterial;
    while (!s.Ended()) s.Step();
    EXPECT_EQ(sprite->color().a, 0.0f);
    EXPECT_EQ(line->color().a, 0.0f);
    EXPECT_EQ(s.gm().spriteMaterial, sprite) << "one shared asset";
    // Long enough for the new level's fade back to full opacity.
    s.RunFor(0.35);
    EXPECT_EQ(sprite->color().a, 1.0f);
    EXPECT_EQ(line->color().a, 1.0f);
    EXPECT_TRUE(s.gm().listCirles.empty()) << "the new level waits in its menu";
}

TEST(ContactGameOver, ChangesTheThemeSendsNoEventAndEndsOnce) {
    GameSceneOptions options;
    options.storedInts = {{"_BESTSCORE", 9}};
    GameScene s(options);
    s.ClickStart();
    s.HoldStill();
    ASSERT_TRUE(s.Eat(E_CircleType::add_scroe));
    // Not a palette colour, so a change to whichever entry is drawn can be told from no change.
    const engine::Color offPalette{0.9f, 0.1f, 0.9f, 1};
    engine::Camera::main()->backgroundColor(offPalette);
    s.Wall(s.head().transform().position());
    // The contact is reported as frames run, not at the moment the wall is placed.
    s.Step(2);

    EXPECT_EQ(s.SoundsPlayed("fail"), 1);
    EXPECT_TRUE(s.tw.log().Contains("战斗结束变色"));
    const auto& palette = Zelvo::Wibblo::ColorManager::Instance->m_color;
    const engine::Color now = engine::Camera::main()->backgroundColor();
    EXPECT_NE(std::find(palette.begin(), palette.end(), now), palette.end()) << "a new theme colour at once";
    EXPECT_TRUE(s.analytics().events.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_LASTSCORE"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_BESTSCORE"), 9) << "not beaten";

    // The shaking head neither eats nor ends the game again.
    const int points = s.gm().point;
    // Laid right on the head, where a running game would eat it and add a point and a hit sound.
    s.LooseCircles().front()->transform().position(s.head().transform().position());
    // Stays short of the reload at about 2.3 seconds, so the checks still see the old level with
    // its shaking head.
    s.RunFor(2.0);
    EXPECT_EQ(s.SoundsPlayed("fail"), 1) << "the ending runs once";
    EXPECT_EQ(s.SoundsPlayed("hit"), 1);
    EXPECT_EQ(s.gm().point, points);
    while (!s.Ended()) s.Step();
    EXPECT_NE(engine::Camera::main()->backgroundColor(), offPalette);
}

}  // namespace
