// Replays through the real binary: every game is recorded, plays again to the
// same score, proves it with --verify, and leaves the player's stored files
// alone.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "WibbloRun.h"
#include "app/Replay.h"

namespace {

using app_tests::RunResult;
using app_tests::WibbloRun;

// Plays games with the real binary, has it write a recording, and feeds that file or a changed
// copy back to it. Results are judged from outside: exit code, printed text, the state file and
// the files on disk. Each test has its own named run, so stored scores and replays do not mix
// between tests. Files are read and written as raw bytes, and a file that can't be opened reads as
// an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
// the bytes are written out before the next run opens the file.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Walks through every match and keeps the last, so "game 1: 12 points" followed by "game 2: 1
// point" gives 1. Output with no such line gives -1, which no printed score can equal.
int LastPrintedScore(const std::string& output) {
    const std::regex line("game \\d+: (\\d+) points?");
    int last = -1;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it)
        last = std::stoi((*it)[1]);
    return last;
}

TEST(ReplayRun, EachKindOfGamePlaysAgainToItsScore) {
    const WibbloRun run("replay_kinds");
    const struct {
        const char* what;
        std::string arguments;
    } games[] = {
        {"autoplay, the first game", "--autoplay --games 1 --seed 3 --renderer none"},
        {"autoplay, a game after others", "--autoplay --games 4 --seed 11 --renderer none --size 720x1280"},
        {"a mouse-steered game on a dense screen", "--input " +
                                                       run.WriteScript(app_tests::SweepScript(1500), "mouse.jsonl") +
                                                       " --seed 9 --renderer none --pixel-ratio 2"},
    };
    for (const auto& g : games) {
        const std::string out = run.file("game.wbr").string();
        // All cases write to the same name. Without the removal, a run that wrote nothing would
        // leave the previous case's replay to be played instead.
        std::filesystem::remove(out);
        const RunResult played = run.Run(g.arguments + " --replay-out " + out);
        ASSERT_EQ(played.exitCode, 0) << g.what << "\n" << played.output;
        // The recording holds the last finished game, so it is compared with the last score: in
        // the second case, the fourth game's.
        const int score = played.state["scores"].back();
        if (g.arguments.find("autoplay") != std::string::npos) {
            EXPECT_EQ(LastPrintedScore(played.output), score);
        }
        const RunResult again = run.Run("--replay " + out + " --verify");
        EXPECT_EQ(again.exitCode, 0) << g.what << "\n" << again.output;
        // The text after the number pins down its end: a score of 12 would otherwise also be found
        // in "score 123".
        EXPECT_NE(again.output.find("score " + std::to_string(score) + ", chain "), std::string::npos) << g.what << "\n"
                                                                                                       << again.output;
        // The same replay as a link.
        const std::string link = "http://127.0.0.1:8080/" + wibblo::ReplayFragment(ReadFile(out));
        // The quotes keep the link a single argument on the command line.
        EXPECT_EQ(run.Run("--replay '" + link + "' --verify").exitCode, 0) << g.what;
    }
}

TEST(ReplayRun, AReplayThatClaimsAnotherScoreIsNotVerified) {
    const WibbloRun run("replay_claim");
    const std::string out = run.file("game.wbr").string();
    ASSERT_EQ(run.Run("--autoplay --games 1 --seed 3 --renderer none --replay-out " + out).exitCode, 0);
    auto decoded = wibblo::DecodeReplay(ReadFile(out));
    ASSERT_TRUE(decoded.replay);
    // Kept before the field is overwritten, because the message must name both the claimed and the
    // played score.
    const int real = decoded.replay->score;
    decoded.replay->score = real + 5;
    // Encoding again keeps the file well formed, so the run gets as far as comparing scores and
    // does not stop at a damaged file. The recorded frames are unchanged.
    WriteFile(out, wibblo::EncodeReplay(*decoded.replay));
    const RunResult r = run.Run("--replay " + out + " --verify");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(
        r.output.find("claims a score of " + std::to_string(real + 5) + ", playing it gives " + std::to_string(real)),
        std::string::npos)
        << r.output;
    // Without --verify it only plays and says what it got.
    EXPECT_EQ(run.Run("--replay " + out).exitCode, 0);
}

TEST(ReplayRun, BadReplaysPlayNothingAndSayWhy) {
    const WibbloRun run("replay_bad");
    const std::string out = run.file("game.wbr").string();
    ASSERT_EQ(run.Run("--autoplay --games 1 --seed 3 --renderer none --replay-out " + out).exitCode, 0);
    const std::string good = ReadFile(out);
    std::string otherRules = good;
    // Changing this one byte, the fifth, is enough to have the file refused as another version and
    // not as damaged.
    otherRules[4] = 9;
    const struct {
        const char* what;
        std::string bytes;
        const char* said;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "damaged"},
        {"other rules", otherRules, "another version"},
        {"not a replay", "hello", "damaged"},
    };
    for (const auto& c : cases) {
        WriteFile(out, c.bytes);
        const RunResult r = run.Run("--replay " + out + " --verify");
        EXPECT_EQ(r.exitCode, 1) << c.what;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << c.what << "\n" << r.output;
        // A replay that had been played would have printed its score, so the missing word shows
        // that the run stopped before playing.
        EXPECT_EQ(r.output.find("score "), std::string::npos) << c.what;
    }
    // The limit on length has its own message, so an overlong link is not reported as damaged.
    const RunResult tooLong = run.Run("--replay 'http://h/#replay=" + std::string(100000, 'A') + "'");
    EXPECT_EQ(tooLong.exitCode, 1);
    EXPECT_NE(tooLong.output.find("too long"), std::string::npos) << tooLong.output;
}

TEST(ReplayRun, WatchingChangesNoStoredFile) {
    const WibbloRun run("replay_untouched");
    const std::string out = run.file("game.wbr").string();
    ASSERT_EQ(run.Run("--autoplay --games 2 --seed 4 --renderer none --replay-out " + out).exitCode, 0);
    // Name and contents of each file directly in the data folder; subfolders are passed over.
    // Comparing whole maps catches a file that was added or removed as well as one that was
    // changed.
    std::map<std::string, std::string> before;
    for (const auto& f : std::filesystem::directory_iterator(run.dataDir()))
        if (f.is_regular_file()) before[f.path().filename()] = ReadFile(f.path());
    ASSERT_EQ(run.Run("--replay " + out + " --verify").exitCode, 0);
    std::map<std::string, std::string> after;
    for (const auto& f : std::filesystem::directory_iterator(run.dataDir()))
        if (f.is_regular_file()) after[f.path().filename()] = ReadFile(f.path());
    EXPECT_EQ(after, before);
}

TEST(ReplayRun, TheBestGamesAndTheLastAreKeptInTheDataFolder) {
    const WibbloRun run("replay_kept");
    const std::string out = run.file("game.wbr").string();
    const RunResult r = run.Run("--autoplay --games 12 --seed 2 --renderer none --replay-out " + out);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto folder = run.dataDir() / "replays";
    // Both files come from the same run and hold its twelfth game, so they must match byte for
    // byte.
    EXPECT_EQ(ReadFile(folder / "last.wbr"), ReadFile(out));
    int best = 0;
    for (const auto& f : std::filesystem::directory_iterator(folder)) {
        // Searching backwards from position 0 can only match at the start of the name, which makes
        // this a prefix test. It passes over last.wbr, which would spoil the count.
        if (f.path().filename().string().rfind("best-", 0) != 0) continue;
        ++best;
        const RunResult again = run.Run("--replay " + f.path().string() + " --verify");
        EXPECT_EQ(again.exitCode, 0) << f.path() << "\n" << again.output;
    }
    EXPECT_EQ(best, 10);  // twelve games, the book keeps ten
}

TEST(ReplayRun, ARunWithoutAFinishedGameWritesNoReplay) {
    const WibbloRun run("replay_none");
    // Thirty frames without autoplay finish no game. Asking for a recording then makes the run
    // fail, and no empty file is left behind.
    const RunResult r = run.Run("--frames 30 --renderer none --replay-out " + run.file("game.wbr").string());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("no game was finished"), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(run.file("game.wbr")));
}

}  // namespace
