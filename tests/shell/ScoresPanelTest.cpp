// The player's own best scores: kept ten, best first, with their days; the panel shows them.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "shell/PanelQueue.h"
#include "shell/ScoreBook.h"
#include "shell/ScoresPanel.h"
#include "support/TestWorld.h"

namespace {

using Zelvo::Plus::ScoreBook;
using Zelvo::Plus::ScoreEntry;

TEST(ScoreBook, KeepsTheTenBestBestFirstAndSkipsWhatIsDamaged) {
    testing_support::TestWorld tw;
    EXPECT_TRUE(ScoreBook::Top().empty());
    // Damaged or foreign entries are dropped, good ones kept.
    engine::PlayerPrefs::SetString(ScoreBook::kKey, "7 2026-01-02;x 2026-01-01;5;-3 2026-01-01;9 2026-13;4 2026-01-01");
    // Five of the entries... only 7 and 4 survive: "x" is no number, "5" has no day, -3 is below
    // zero and "2026-13" is not a full date. One bad entry does not cost the others.
    EXPECT_EQ(ScoreBook::Top(), (std::vector<ScoreEntry>{{7, "2026-01-02"}, {4, "2026-01-01"}}));

    // The day is padded to two digits, so score 3 gets "2026-02-03". Together with the 7 and 4
    // already stored this makes fourteen scores, of which ten stay.
    for (int s = 1; s <= 12; ++s) ScoreBook::Record(s, "2026-02-" + std::string(s < 10 ? "0" : "") + std::to_string(s));
    ScoreBook::Record(0, "2026-03-01");  // an empty game is no score
    ScoreBook::Record(7, "2026-03-02");  // equal: after the earlier 7s
    ScoreBook::Record(1, "2026-03-03");  // below the ten: not kept
    const std::vector<ScoreEntry> top = ScoreBook::Top();
    ASSERT_EQ(top.size(), ScoreBook::kKept);
    // After the last records the list reads 12, 11, 10, 9, 8, 7, 7, 7, 6, 5. The three 7s stand at
    // places 5 to 7 in the order they were recorded, and the third one pushed the 4 out.
    EXPECT_EQ(top.front(), (ScoreEntry{12, "2026-02-12"}));
    EXPECT_EQ(top[5], (ScoreEntry{7, "2026-01-02"}));
    EXPECT_EQ(top[6], (ScoreEntry{7, "2026-02-07"}));
    EXPECT_EQ(top[7], (ScoreEntry{7, "2026-03-02"}));
    EXPECT_EQ(top.back(), (ScoreEntry{5, "2026-02-05"}));
    // Only the form can be checked, since the value changes with the day the test runs.
    EXPECT_TRUE(std::regex_match(ScoreBook::Today(), std::regex(R"(\d{4}-\d{2}-\d{2})")));
}

TEST(ScoresPanel, TheLeaderboardButtonOpensTheBestScoresAndCloseHidesThem) {
    testing_support::TestWorld tw;
    tw.LoadSceneJson("Scores", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "engine.Canvas"}], "children": [
        {"template": "templates/shell/LinkButtons"}, {"template": "templates/shell/ScoresPanel"}]}]})");
    tw.Step();
    auto& panel = *Zelvo::Plus::ScoresPanel::instance;
    auto& ui = tw.world().GetSystem<engine::UiSystem>();
    EXPECT_FALSE(panel.panel->activeSelf());

    ASSERT_TRUE(ui.ClickButton("LeaderboardButton"));
    // Off mobile devices the button logs this line and still opens the player's own scores, so
    // both are checked after one click.
    EXPECT_TRUE(tw.log().Contains("leaderboard works only on mobile devices"));
    EXPECT_TRUE(panel.panel->activeSelf());
    EXPECT_TRUE(panel.empty->activeSelf()) << "no scores yet";
    EXPECT_FALSE(panel.scores[0]->gameObject().activeSelf());
    ASSERT_TRUE(ui.ClickButton("ScoresCloseButton"));
    EXPECT_FALSE(panel.panel->activeSelf());
    // Checked without a step in between: closing by the button must free the queue at once, not
    // wait for the next frame to notice.
    EXPECT_EQ(Zelvo::Plus::PanelQueue::Current().shown(), "");

    // Recorded while the panel is closed, so opening it again has to read the scores anew. Two
    // scores fill two rows; the third row stays hidden.
    ScoreBook::Record(42, "2026-05-06");
    ScoreBook::Record(8, "2026-05-07");
    ASSERT_TRUE(ui.ClickButton("LeaderboardButton"));
    EXPECT_FALSE(panel.empty->activeSelf());
    EXPECT_EQ(panel.scores[0]->text(), "1.  42");
    EXPECT_EQ(panel.dates[0]->text(), "2026-05-06");
    EXPECT_EQ(panel.scores[1]->text(), "2.  8");
    EXPECT_FALSE(panel.scores[2]->gameObject().activeSelf());
}

}  // namespace
