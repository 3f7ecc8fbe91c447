// The built-in player through the real binary: many whole games, each one's score stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "WibbloRun.h"

namespace {

using app_tests::RunResult;
using app_tests::WibbloRun;

std::vector<int> PrintedScores(const std::string& output) {
    std::vector<int> scores;
    const std::regex line("game (\\d+): (\\d+) points?");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ(std::stoi((*it)[1]), static_cast<int>(scores.size()) + 1);
        scores.push_back(std::stoi((*it)[2]));
    }
    return scores;
}

TEST(AutoplayRun, TwentyGamesFinishWithEveryScoreStored) {
    const WibbloRun run("autoplay");
    const RunResult r = run.Run("--autoplay --games 20 --seed 5 --renderer none");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<int> scores = PrintedScores(r.output);
    ASSERT_EQ(scores.size(), 20u) << r.output;
    EXPECT_EQ(r.state["games_finished"], 20);
    EXPECT_EQ(r.state["game_state"], "menu");
    // It plays, not just presses start: every game scores.
    EXPECT_GT(*std::min_element(scores.begin(), scores.end()), 0);
    const auto& settings = r.state["settings"];
    EXPECT_EQ(settings.value("_LASTSCORE", -1), scores.back());
    EXPECT_EQ(settings.value("_BESTSCORE", -1), *std::max_element(scores.begin(), scores.end()));
    // Each game that ended on the chain was reported, one analytics event each.
    int events = 0;
    for (const std::string& line : WibbloRun::Lines(run.dataDir() / "analytics.jsonl"))
        events += nlohmann::json::parse(line, nullptr, false).value("kind", "") == "event";
    EXPECT_EQ(events, settings.value("Startstimes", -1));
    EXPECT_GE(events, 1);
}

int NumberIn(const nlohmann::json& text) {
    std::smatch m;
    const std::string s = text.is_string() ? text.get<std::string>() : "";
    return std::regex_search(s, m, std::regex("\\d+")) ? std::stoi(m[0]) : -1;
}

// The run's last picture and state are of the menu showing the scores it printed, not of its
// count-up, and no game is started past the last.
TEST(AutoplayRun, EndsOnTheMenuShowingTheStoredScores) {
    const WibbloRun run("autoplay_settled");
    const RunResult r = run.Run("--autoplay --games 3 --seed 7 --renderer none");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<int> scores = PrintedScores(r.output);
    ASSERT_EQ(scores.size(), 3u) << r.output;
    EXPECT_EQ(r.state["games_finished"], 3);
    EXPECT_EQ(r.state["game_state"], "menu");
    EXPECT_EQ(NumberIn(r.state["texts"]["LastScore"]), scores.back());
    EXPECT_EQ(NumberIn(r.state["texts"]["BestScore"]), *std::max_element(scores.begin(), scores.end()));
}

TEST(AutoplayRun, StopsAfterTheGivenFrames) {
    const WibbloRun run("autoplay_frames");
    const RunResult r = run.Run("--autoplay --frames 240 --seed 9 --renderer none");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.state["frame"], 240);
    EXPECT_EQ(r.state["game_state"], "playing");
}

// The benchmark's game: the long chain from the first frames on, steered and never ended by it.
TEST(AutoplayRun, ALongChainIsSteeredWithoutEnding) {
    const WibbloRun run("autoplay_chain");
    const RunResult r = run.Run("--autoplay --chain 300 --frames 600 --seed 3 --renderer none");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.state["game_state"], "playing");
    ASSERT_EQ(r.state["chain"].size(), 301u);  // the head and its segments
    EXPECT_EQ(r.state["games_finished"], 0);
    // The head moved away from where the chain began, and the chain came after it.
    const auto& head = r.state["head"];
    const auto& second = r.state["chain"][1];
    EXPECT_GT(std::hypot(head["x"].get<double>(), head["y"].get<double>()), 0.5);
    EXPECT_LT(std::hypot(head["x"].get<double>() - second["x"].get<double>(),
                         head["y"].get<double>() - second["y"].get<double>()),
              1.5);
}

}  // namespace
