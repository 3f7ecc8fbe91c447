// Util: last and best scores stored and saved, the game's random ranges and seeds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/prefs/FilePrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Util.h"
#include "support/TestWorld.h"

namespace {

using Zelvo::Wibblo::Util;

// Covers the static score and random functions of Util. Scores go through the settings of the
// world that is alive, so those tests create a TestWorld first; SetLastScore stores the last
// score, raises the best one when it is beaten, and saves. The random tests need no world, only a
// seed, and they depend on the order of draws since that last seed.
TEST(Scores, LastIsAlwaysStoredBestOnlyWhenBeaten) {
    testing_support::TestWorld tw;
    EXPECT_EQ(Util::GetLastScore(), 0);
    EXPECT_EQ(Util::GetBestScore(), 0);
    struct Step {
        int score, last, best;
    };
    // The repeated 5 equals the best and leaves it alone, 6 raises it, 3 changes only the last
    // score, and 0 is stored as a last score like any other.
    const Step steps[] = {{5, 5, 5}, {5, 5, 5}, {6, 6, 6}, {3, 3, 6}, {0, 0, 6}};
    for (const Step& s : steps) {
        Util::SetLastScore(s.score);
        EXPECT_EQ(Util::GetLastScore(), s.last) << "after " << s.score;
        EXPECT_EQ(Util::GetBestScore(), s.best) << "after " << s.score;
    }
}

TEST(Scores, SetLastScoreSavesTheSettingsToDisk) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("wibblo-scores-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "settings.json").string();
    std::filesystem::remove(file);
    {
        // The world lives in this inner block so that its own save at quit happens before the
        // directory is removed below.
        testing_support::TestWorldOptions options;
        options.prefs = std::make_unique<engine::FilePrefsStore>(file);
        testing_support::TestWorld tw(std::move(options));
        Util::SetLastScore(4);
        // Read back before the world ends (which saves on its own at quit only).
        engine::FilePrefsStore reread(file);
        const engine::PrefValue* best = reread.Get("_BESTSCORE");
        // A missing key gives a null pointer, so the test must stop here before the value is read.
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(std::get<int>(*best), 4);
    }
    std::filesystem::remove_all(dir);
}

TEST(GameRandom, RangesAndSeeds) {
    Util::Seed(99);
    // A range without width returns its bound. The float and double forms are separate overloads,
    // hence the two lines.
    EXPECT_EQ(Util::GetRandomNumber(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(Util::GetRandomNumber(2.0, 2.0), 2.0);

    int bins[10] = {};
    for (int i = 0; i < 20000; ++i) {
        const float v = Util::GetRandomNumber(0.0f, 100.0f);
        ASSERT_GE(v, 0.0f);
        // The upper bound is excluded, and the bins rely on it: 37.2 goes to bin 3, but 100 would
        // index bin 10, past the end of the array.
        ASSERT_LT(v, 100.0f);
        ++bins[static_cast<int>(v / 10)];
    }
    // Each bin expects 20000 / 10 = 2000 values. The standard deviation is about 42, so 200 leaves
    // wide room for chance but still catches a skewed range.
    for (int b : bins) EXPECT_NEAR(b, 2000, 200);

    Util::Seed(7);
    const float first = Util::GetRandomNumber(-3.0f, 3.0f);
    Util::Seed(7);
    EXPECT_EQ(Util::GetRandomNumber(-3.0f, 3.0f), first) << "a seed repeats the sequence";
}

TEST(GameRandom, TwoRangeFormDrawsFromOneRangeAfterThreeDraws) {
    Util::Seed(5);
    int low = 0, high = 0;
    for (int i = 0; i < 4000; ++i) {
        const float v = Util::GetRandomNumber(0.0f, 1.0f, 10.0f, 11.0f);
        // Both ranges exclude their upper end, and a value in the gap from 1 to 10 fails at once.
        // This rules out a draw that is spread over the whole span from 0 to 11.
        if (v >= 0.0f && v < 1.0f) ++low;
        else if (v >= 10.0f && v < 11.0f) ++high;
        else FAIL() << v;
    }
    EXPECT_NEAR(low, 2000, 200);
    EXPECT_NEAR(high, 2000, 200);

    // Three draws every time: the fourth plain draw matches the one after three plain draws.
    Util::Seed(11);
    // If the four-argument form used only two draws, the next plain draw would be the third of the
    // sequence and not the fourth. Code that relies on a seeded sequence would then get other
    // numbers from here on.
    Util::GetRandomNumber(0.0f, 1.0f, 10.0f, 11.0f);
    const float after = Util::GetRandomNumber(0.0f, 1.0f);
    Util::Seed(11);
    for (int i = 0; i < 3; ++i) Util::GetRandomNumber(0.0f, 1.0f);
    EXPECT_EQ(Util::GetRandomNumber(0.0f, 1.0f), after);
}

}  // namespace
