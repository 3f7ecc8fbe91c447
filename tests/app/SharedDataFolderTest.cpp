// Copies of the game playing at once on one data folder: every copy's scores and games are kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

#include "WibbloRun.h"
#include "engine/backends/plugins_desktop/DesktopAnalytics.h"
#include "engine/prefs/FilePrefsStore.h"
#include "shell/ScoreBook.h"

namespace {

namespace fs = std::filesystem;
using app_tests::RunResult;
using app_tests::WibbloRun;

// The three "before" values are what the settings file holds in its readable entries, and 0 or
// empty without a file. The test adds the copies' own results to them to get what must be stored
// afterwards.
struct SharedCase {
    const char* name;
    int copies;
    std::string settings;  // the settings file the copies start from ("" for none)
    int bestBefore, gamesBefore;
    std::vector<int> bookBefore;
};

// The points of each game a copy's output reports ("game 2: 5 points").
std::vector<int> GamePoints(const std::string& output) {
    std::vector<int> points;
    // The s is optional so that a game of 1 point is counted too; the first group holds the
    // points.
    const std::regex line(R"(game \d+: (\d+) points?)");
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
        points.push_back(std::stoi((*it)[1]));
    return points;
}

TEST(SharedDataFolder, CopiesPlayingAtOnceKeepEveryBestGameAndCount) {
    // Only the entry "broken" is bad: it claims to be an int and holds text. The three others must
    // survive it, which is why the case expects 500, 7 and the scores 500 and 1.
    const std::string damaged = R"({"_BESTSCORE": {"type": "int", "value": 500},
                                    "Startstimes": {"type": "int", "value": 7},
                                    "BestScores": {"type": "string", "value": "500 2020-01-02;1 2020-01-01"},
                                    "broken": {"type": "int", "value": "x"}})";
    const std::vector<SharedCase> cases = {
        {"plain_start", 2, "", 0, 0, {}},
        {"damaged_start", 2, damaged, 500, 7, {500, 1}},
        {"eight_at_once", 8, "", 0, 0, {}},
    };
    for (const SharedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const WibbloRun run(std::string("shared_") + c.name);
        fs::create_directories(run.dataDir());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before any copy starts.
        if (!c.settings.empty()) std::ofstream(run.dataDir() / "settings.json") << c.settings;
        // Each copy runs in a background subshell, so all of them are at work on the folder
        // together. Seeds 11, 12 and so on give each its own game, and separate out and rc files
        // keep the outputs from mixing.
        std::string command;
        for (int i = 0; i < c.copies; ++i)
            command += "('" + std::string(WIBBLO_BINARY) + "' --headless --autoplay --games 3 --renderer none --seed " +
                       std::to_string(11 + i) + " --data-dir '" + run.dataDir().string() + "' > '" +
                       run.file("out" + std::to_string(i)).string() + "' 2>&1; echo $? > '" +
                       run.file("rc" + std::to_string(i)).string() + "') & ";
        // A plain wait returns 0 whatever the copies returned, so this only shows that the shell
        // ran. How each copy ended is read from its rc file below.
        ASSERT_EQ(WibbloRun::RunCommand(command + "wait").exitCode, 0);

        std::vector<int> points;
        for (int i = 0; i < c.copies; ++i) {
            const std::vector<std::string> rc = WibbloRun::Lines(run.file("rc" + std::to_string(i)));
            std::ifstream in(run.file("out" + std::to_string(i)));
            const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            ASSERT_EQ(rc, std::vector<std::string>{"0"}) << output;
            const std::vector<int> own = GamePoints(output);
            EXPECT_EQ(own.size(), 3u) << output;
            points.insert(points.end(), own.begin(), own.end());
        }
        // The store is opened after all the copies have exited and reads what is really on disk,
        // not what one copy believed it had saved.
        const engine::FilePrefsStore after((run.dataDir() / "settings.json").string());
        const int best = std::max(c.bestBefore, *std::max_element(points.begin(), points.end()));
        EXPECT_EQ(after.GetInt("_BESTSCORE"), best);

        // Every game that ended on a line was reported once, by whichever copy played it.
        int events = 0;
        std::set<std::string> ids;
        for (const nlohmann::json& record : engine::DesktopAnalytics::ReadLog(run.dataDir() / "analytics.jsonl")) {
            // The comparison adds 1 for an event and 0 otherwise. The log is common to all copies,
            // so it gives the total that the stored counter must match.
            events += record["kind"] == "event";
            if (record["kind"] == "userId") ids.insert(record["value"].get<std::string>());
        }
        // With 7 games before and 5 events logged, the counter must read 12. Two copies that each
        // read 7 and wrote back 8 would lose a game and fail here.
        EXPECT_EQ(after.GetInt("Startstimes"), c.gamesBefore + events);

        std::vector<int> book = c.bookBefore;
        for (const int p : points)
            if (p > 0) book.push_back(p);
        // Sorting through reverse iterators puts the highest first. From a book of 500 and 1 and
        // games of 12, 0 and 5 points comes 500, 12, 5, 1, as a game without points is not
        // entered.
        std::sort(book.rbegin(), book.rend());
        // The minimum matters for a short book: a plain resize to kKept would fill it up with
        // zeros.
        book.resize(std::min<std::size_t>(book.size(), Zelvo::Plus::ScoreBook::kKept));
        std::vector<int> kept;
        const std::string text = after.GetString("BestScores").value_or("");
        // A score is the number before a space and a four-digit year. "500 2020-01-02;1
        // 2020-01-01" gives 500 and 1, and the days and months do not match.
        const std::regex entry(R"((\d+) \d{4}-)");
        for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it)
            kept.push_back(std::stoi((*it)[1]));
        EXPECT_EQ(kept, book) << text;

        const std::vector<std::string> id = WibbloRun::Lines(run.dataDir() / "device-id");
        // The copies may all find no id at the start, yet just one may remain in the file, and
        // each id they logged must be that one.
        ASSERT_EQ(id.size(), 1u);
        EXPECT_EQ(ids, std::set<std::string>{id[0]}) << "one id for every copy";
        if (!c.settings.empty()) {
            // Several copies can meet the damaged file at the same moment. The first to set it
            // aside must be the only one, or a second file with a number would appear.
            EXPECT_TRUE(fs::exists(run.dataDir() / "settings.json.corrupt"));
            EXPECT_FALSE(fs::exists(run.dataDir() / "settings.json.corrupt1")) << "set aside once";
        }
    }
}

}  // namespace
