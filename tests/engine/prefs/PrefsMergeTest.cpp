// Merging stored settings: each rule on its cases, and two stores saving one file in turns.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/prefs/FilePrefsStore.h"
#include "engine/prefs/PrefsMerge.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefValue;
using engine::PrefValues;

// Checks how a store's values are combined with those another copy has saved to the same file. A
// rule gets three values for a key: the one last agreed with the file (base), the current one
// (mine) and the one now in the file (stored). The first tests run the rules and `MergePrefs` on
// plain values; the others drive `FilePrefsStore` through saves, where the merged result becomes
// the base of the next one. An empty optional in a case stands for an absent key.
struct MergeCase {
    const char* what;
    engine::MergeRule rule;
    std::optional<PrefValue> base, mine, stored, expected;
};

// An absent value becomes a null pointer, which is how a rule is told that the key is missing.
const PrefValue* Ptr(const std::optional<PrefValue>& v) { return v ? &*v : nullptr; }

TEST(PrefsMerge, EachRuleOnItsCases) {
    const auto changed = [](const PrefValue* b, const PrefValue* m, const PrefValue* s) {
        return engine::merge::Changed(b, m, s);
    };
    // Count adds this copy's increase to the stored value: with 3, 6 and 5 it gives 5 + (6 - 3) =
    // 8, and after a reset elsewhere 0 + (4 - 3) = 1. Mine at 0 with base 3 is a reset here and is
    // taken as it is, and a sum past the int range stops at 2147483647.
    const std::vector<MergeCase> cases = {
        {"changed here: mine wins", changed, 1, 2, 3, 2},
        {"left alone here: the stored value", changed, 1, 1, 3, 3},
        {"new here", changed, std::nullopt, 5, std::nullopt, 5},
        {"new in the other copy only", changed, std::nullopt, std::nullopt, 4, 4},
        {"gone from the file, unchanged here", changed, 1, 1, std::nullopt, std::nullopt},
        {"highest: the other copy's", engine::merge::Highest(), 10, 12, 30, 30},
        {"highest: mine", engine::merge::Highest(), 10, 40, 30, 40},
        {"highest: a text falls back to changed", engine::merge::Highest(), 1, std::string("x"), 30, std::string("x")},
        {"count: both copies' increases", engine::merge::Count(), 3, 6, 5, 8},
        {"count: from nothing on both sides", engine::merge::Count(), std::nullopt, 3, 3, 6},
        {"count: a reset here wins", engine::merge::Count(), 3, 0, 5, 0},
        {"count: the other copy's reset keeps mine on top", engine::merge::Count(), 3, 4, 0, 1},
        {"count: saturates", engine::merge::Count(), 0, 2, 2147483647, 2147483647},
        {"count: the final mark of the other copy holds", engine::merge::Count(-1), 2, 3, -1, -1},
        {"count: the final mark set here holds", engine::merge::Count(-1), 2, -1, 4, -1},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.rule(Ptr(c.base), Ptr(c.mine), Ptr(c.stored)), c.expected);
    }
}

TEST(PrefsMerge, AKeyDeletedHereStaysDeletedAndOthersMergeByTheirRule) {
    const engine::MergeRules rules = {{"best", engine::merge::Highest()}};
    // `gone` was changed elsewhere from 1 to 2, but its deletion here still wins. `lang` has no
    // rule and was left alone here, so the stored German is taken.
    const PrefValues base = {{"best", 5}, {"gone", 1}, {"lang", std::string("French")}};
    const PrefValues mine = {{"best", 6}, {"lang", std::string("French")}};
    const PrefValues stored = {{"best", 9}, {"gone", 2}, {"lang", std::string("German")}, {"theirs", 0.5f}};
    const PrefValues expected = {{"best", 9}, {"lang", std::string("German")}, {"theirs", 0.5f}};
    EXPECT_EQ(engine::MergePrefs(base, mine, stored, rules), expected);
}

class SharedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("wibblo-merge-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Only clears what an earlier run left. The folder is not made here, so a store has to
        // make it for the first save to succeed.
        fs::remove_all(dir);
        file = (dir / "settings.json").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    std::string file;
    const engine::MergeRules rules = {{"best", engine::merge::Highest()}, {"games", engine::merge::Count()}};
};

// Two copies started together, each playing and saving in turns, several times over.
TEST_F(SharedFileTest, TwoStoresSavingInTurnsKeepBothCopiesProgress) {
    engine::FilePrefsStore a(file, rules), b(file, rules);
    // The stored count goes 1, 3, 4, 6, 7, 9 over the six saves. It ends at 9 because each save
    // takes the merged value as its next base; with a stale base an increase would be counted
    // again.
    for (int round = 1; round <= 3; ++round) {
        a.Set("games", a.GetInt("games").value_or(0) + 1);
        a.Set("best", 10 * round);
        a.Set("last", round);
        ASSERT_TRUE(a.Save());
        b.Set("games", b.GetInt("games").value_or(0) + 2);
        b.Set("best", 5 * round);
        ASSERT_TRUE(b.Save());
    }
    const engine::FilePrefsStore after(file, rules);
    EXPECT_EQ(after.GetInt("games"), 9);
    EXPECT_EQ(after.GetInt("best"), 30);
    EXPECT_EQ(after.GetInt("last"), 3) << "b never changed it";
    EXPECT_EQ(b.values(), after.values()) << "the saving copy holds what it wrote";
}

// A copy whose file mirrors one kept elsewhere holds its saves until the kept file is in place:
// a held save writes nothing, and merges with what the file holds when it is let run.
TEST_F(SharedFileTest, AHeldSaveMergesWithTheFileAsItIsWhenItRuns) {
    engine::FilePrefsStore held(file, rules), other(file, rules);
    int wanted = 0;
    // The callback runs on each held save, and `Save` still returns true although nothing is on
    // disk yet.
    held.HoldSaves([&wanted] { ++wanted; });
    held.Set("games", 1);
    held.Set("best", 12);
    ASSERT_TRUE(held.Save());
    ASSERT_TRUE(held.Save());
    EXPECT_EQ(wanted, 2);
    EXPECT_FALSE(fs::exists(file)) << "nothing written before the kept file is in place";

    other.Set("games", 2);
    other.Set("best", 20);
    ASSERT_TRUE(other.Save());
    // Neither store had a base for these keys, so the held 1 is added to the stored 2, and 20
    // beats the held 12.
    ASSERT_TRUE(held.SaveHeld());
    const engine::FilePrefsStore after(file, rules);
    EXPECT_EQ(after.GetInt("games"), 3);
    EXPECT_EQ(after.GetInt("best"), 20);

    // Nothing held: nothing written, whatever the file holds now.
    other.Set("best", 30);
    ASSERT_TRUE(other.Save());
    ASSERT_TRUE(held.SaveHeld());
    EXPECT_EQ(engine::FilePrefsStore(file, rules).GetInt("best"), 30);
}

}  // namespace
