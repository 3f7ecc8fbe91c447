// The wibblo binary, headless, driven by a script that presses start and steers.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "WibbloRun.h"

namespace {

using app_tests::RunResult;
using app_tests::WibbloRun;

// Every test creates a WibbloRun under its own name, runs the binary through it and judges the
// RunResult: exit code, printed output and, where needed, the JSON state. Script entries are keyed
// by frame, so a test picks its moment by matching them with --frames, or lets --games end the
// run. Stored data outlives a run, which is why tests that need a fresh start wipe the data folder
// between runs. This seed serves the tests whose expectations depend on one particular game.
constexpr const char* kSeed = "--seed 1";

// Reads the number out of a line such as "game 1: 3 points", which gives 3; the optional s also
// admits "1 point". The result is -1 when that game was not reported, which no printed score can
// produce because the pattern takes digits only.
int PrintedScore(const std::string& output, int game) {
    std::smatch m;
    const std::regex line("game " + std::to_string(game) + ": (\\d+) points?");
    return std::regex_search(output, m, line) ? std::stoi(m[1]) : -1;
}

TEST(EndToEnd, AScriptedGameIsPlayedScoredStoredAndReported) {
    const WibbloRun run("scripted_game");
    const std::string script = run.WriteScript(app_tests::SweepScript(3600));

    // Mid-game: the start press took, the head steers a chain, the score label shows the score.
    const RunResult mid = run.Run(std::string(kSeed) + " --renderer none --frames 600 --input " + script);
    ASSERT_EQ(mid.exitCode, 0) << mid.output;
    // The state is const here, so operator[] needs an object that holds the key. Stopping now
    // turns a run without a state into a readable failure.
    ASSERT_TRUE(mid.state.is_object()) << mid.output;
    EXPECT_EQ(mid.state["frame"], 600);
    EXPECT_EQ(mid.state["game_state"], "playing");
    EXPECT_EQ(mid.state["games_finished"], 0);
    ASSERT_FALSE(mid.state["chain"].empty());
    const int point = mid.state["point"];
    EXPECT_GT(point, 0);
    EXPECT_GE(mid.state["chain"].size(), 2u);
    // A missing label gives an empty string, which cannot contain the score, so the check below
    // fails instead of throwing.
    const std::string score = mid.state["texts"].value("Score", "");
    EXPECT_NE(score.find(std::to_string(point)), std::string::npos) << score;
    EXPECT_FALSE(mid.state["loose"].empty());
    EXPECT_TRUE(mid.state["loose"][0].contains("type"));

    // To the end: the chain crosses the head, the scores are stored and the game is reported.
    std::filesystem::remove_all(run.dataDir());
    // Same seed and script as before, but the run is ended by the finished game and not by a frame
    // count.
    const RunResult end = run.Run(std::string(kSeed) + " --renderer none --games 1 --input " + script);
    ASSERT_EQ(end.exitCode, 0) << end.output;
    EXPECT_EQ(end.state["games_finished"], 1);
    EXPECT_EQ(end.state["game_state"], "menu");
    const int last = PrintedScore(end.output, 1);
    // Must come before the comparisons below: PrintedScore and the settings lookups all fall back
    // to -1, so a missing report and a missing setting would otherwise count as equal.
    ASSERT_GT(last, 0) << end.output;
    const auto& settings = end.state["settings"];
    EXPECT_EQ(settings.value("_LASTSCORE", -1), last);
    // Best equals last, and the start count is 1, only because the data folder was wiped before
    // this run.
    EXPECT_EQ(settings.value("_BESTSCORE", -1), last);
    EXPECT_EQ(settings.value("Startstimes", -1), 1);
    // The menu after the reload shows the Last label, counting up to the stored score from here.
    EXPECT_EQ(end.state["texts"].value("LastScore", "").rfind("Last ", 0), 0u);

    bool reported = false;
    for (const std::string& line : WibbloRun::Lines(run.dataDir() / "analytics.jsonl")) {
        const auto entry = nlohmann::json::parse(line, nullptr, false);
        reported = reported || (entry.value("kind", "") == "event" && entry.value("name", "") == "Start0");
    }
    EXPECT_TRUE(reported);
    // Saved on quit, so the next run starts from them.
    bool saved = false;
    // A plain text search for the key, so the file's layout does not matter; the values were
    // compared through the state above.
    for (const std::string& line : WibbloRun::Lines(run.dataDir() / "settings.json"))
        saved = saved || line.find("_BESTSCORE") != std::string::npos;
    EXPECT_TRUE(saved);
}

TEST(EndToEnd, TheSameSeedAndInputGiveTheSameGame) {
    const WibbloRun run("determinism");
    const std::string script = run.WriteScript(app_tests::SweepScript(900));
    const std::string args = std::string(kSeed) + " --renderer none --frames 700 --input " + script;
    const RunResult first = run.Run(args);
    // Without this the second run would start from what the first one stored, and the whole-state
    // comparison could differ for that reason alone.
    std::filesystem::remove_all(run.dataDir());
    const RunResult second = run.Run(args);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(first.state.dump(), second.state.dump());
    // Another seed places other circles.
    std::filesystem::remove_all(run.dataDir());
    const RunResult other = run.Run("--seed 2 --renderer none --frames 700 --input " + script);
    EXPECT_NE(first.state["loose"].dump(), other.state["loose"].dump());
}

TEST(EndToEnd, TheReadmesReplayScriptPlaysTheGameItDescribes) {
    const WibbloRun run("shipped_replay");
    const RunResult r = run.Run(std::string(kSeed) + " --renderer none --frames 1000 --input " + WIBBLO_ASSETS_DIR +
                                "/../docs/replay.jsonl");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Both the count and the score are pinned to this seed and recording. A change to how the game
    // plays out can break them, and the README's figure with them.
    EXPECT_EQ(r.state["games_finished"], 1);
    EXPECT_EQ(PrintedScore(r.output, 1), 3) << "README gives this score";
}

TEST(EndToEnd, PauseStopsTheGameUntilResumed) {
    const WibbloRun run("pause");
    const std::string script = run.WriteScript({{{"frame", 20}, {"type", "click"}, {"target", "StartButton"}},
                                                {{"frame", 30}, {"type", "mouse"}, {"x", 100}, {"y", 100}},
                                                {{"frame", 31}, {"type", "pause"}, {"paused", true}},
                                                {{"frame", 200}, {"type", "pause"}, {"paused", false}}});
    // Frame 150 lies inside the pause from 31 to 200, while the run below ends at 31, just as the
    // pause begins. Equal chains therefore mean that nothing moved in between.
    const RunResult paused = run.Run("--seed 3 --renderer none --frames 150 --input " + script, "paused.json");
    const RunResult early = run.Run("--seed 3 --renderer none --frames 31 --input " + script, "early.json");
    ASSERT_EQ(paused.exitCode, 0) << paused.output;
    ASSERT_EQ(early.exitCode, 0) << early.output;
    // Nothing moved in the background; back in front, the game goes on.
    EXPECT_EQ(paused.state["chain"].dump(), early.state["chain"].dump());
    // The frame counter keeps running during a pause, which is how the script can reach its resume
    // entry at 200.
    EXPECT_EQ(paused.state["frame"], 150);
    // Ends 30 frames after the resume, enough for the chain to differ from where it was held.
    const RunResult resumed = run.Run("--seed 3 --renderer none --frames 230 --input " + script, "resumed.json");
    EXPECT_NE(resumed.state["chain"].dump(), early.state["chain"].dump());
}

// A script of keys alone: tabs until the state names the start control as focused, then return.
TEST(EndToEnd, KeysAloneReachAndPressTheStartControl) {
    const WibbloRun run("keys");
    std::vector<nlohmann::json> keys;
    // Each round replays the game from the beginning with one more tab, at frames 23, 26, 29 and
    // so on, and stops shortly after the last one to read the focus. If the second tab finds the
    // control, that run had 28 frames; return is then pressed at 36 in a run of 46. The limit of
    // 12 ends the search if focus never gets there.
    for (int tabs = 1; tabs <= 12; ++tabs) {
        keys.push_back({{"frame", 20 + 3 * tabs}, {"type", "key"}, {"key", "tab"}});
        const std::string script = run.WriteScript(keys);
        const RunResult r = run.Run("--renderer none --frames " + std::to_string(22 + 3 * tabs) + " --input " + script);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        ASSERT_TRUE(r.state["focus"].is_string()) << r.state["focus"];
        if (r.state["focus"] != "StartButton") continue;
        EXPECT_EQ(r.state["game_state"], "menu");
        keys.push_back({{"frame", 30 + 3 * tabs}, {"type", "key"}, {"key", "return"}});
        const RunResult started =
            run.Run("--renderer none --frames " + std::to_string(40 + 3 * tabs) + " --input " + run.WriteScript(keys));
        EXPECT_EQ(started.state["game_state"], "playing") << started.output;
        return;
    }
    // Reached only when the loop runs out, since success returns from inside it.
    FAIL() << "the start control never had the focus";
}

TEST(EndToEnd, BadInputIsRefusedWithTheReason) {
    const WibbloRun run("bad_input");
    // A mouse entry with x but no y, on the file's first line, which is the line the message has
    // to name.
    std::ofstream(run.file("bad.jsonl")) << "{\"frame\": 3, \"type\": \"mouse\", \"x\": 1}\n";
    const RunResult bad = run.Run("--input " + run.file("bad.jsonl").string());
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("line 1"), std::string::npos) << bad.output;
    const RunResult missing = run.Run("--input " + run.file("none.jsonl").string());
    EXPECT_EQ(missing.exitCode, 2);
    const RunResult option = run.Run("--frames lots");
    EXPECT_EQ(option.exitCode, 2);
    EXPECT_NE(option.output.find("--frames"), std::string::npos);
}

TEST(EndToEnd, AClickOnAMissingButtonIsSkippedWithAWarning) {
    const WibbloRun run("missing_button");
    const std::string script = run.WriteScript({{{"frame", 5}, {"type", "click"}, {"target", "NoSuchButton"}}});
    const RunResult r = run.Run("--renderer none --frames 10 --input " + script);
    // The entry is well formed and only its target is absent, so the run carries on, unlike the
    // malformed entry that ends with exit code 2.
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("NoSuchButton"), std::string::npos);
    EXPECT_EQ(r.state["game_state"], "menu");
}

TEST(EndToEnd, HelpDocumentsTheOptions) {
    const WibbloRun run("help");
    const RunResult r = run.Run("--help");
    EXPECT_EQ(r.exitCode, 0);
    // The last two are quoted as they appear in a script, so the help has to cover the input
    // format as well as the options.
    for (const char* option : {"--headless", "--autoplay", "--games", "--seed", "--frames", "--input", "--screenshot",
                               "--screenshot-every", "--state-out", "--data-dir", "\"click\"", "\"pause\""})
        EXPECT_NE(r.output.find(option), std::string::npos) << option;
}

}  // namespace
