// Going to the background schedules the return reminders; coming back cancels them.
#include <gtest/gtest.h>

#include <fstream>

#include "WibbloRun.h"

namespace {

// Runs the real binary twice on one data folder and reads the schedule file after each run. The
// first run ends while paused and leaves the schedule filled, so the second, which pauses and
// comes back, has to empty it. Parsing is done without exceptions: a missing or broken file gives
// a value that is no object, which the test reports as a failed check.
nlohmann::json ReadSchedule(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(RemindersRun, PauseFillsTheScheduleAndResumeEmptiesIt) {
    const app_tests::WibbloRun run("reminders");
    const auto schedule = run.dataDir() / "notifications.json";

    const std::string pauseOnly =
        run.WriteScript({{{"frame", 30}, {"type", "pause"}, {"paused", true}}}, "pause.jsonl");
    const auto paused = run.Run("--seed 1 --renderer none --frames 40 --input " + pauseOnly);
    ASSERT_EQ(paused.exitCode, 0) << paused.output;
    const auto filled = ReadSchedule(schedule);
    ASSERT_TRUE(filled.is_object()) << "no schedule file";
    ASSERT_EQ(filled["notifications"].size(), 8u);
    EXPECT_FALSE(filled["notifications"][0]["title"].get<std::string>().empty());

    // The return comes at frame 40, so this run needs 60 frames, while the first could stop at 40.
    const std::string pauseAndBack = run.WriteScript(
        {{{"frame", 30}, {"type", "pause"}, {"paused", true}}, {{"frame", 40}, {"type", "pause"}, {"paused", false}}},
        "resume.jsonl");
    const auto resumed = run.Run("--seed 1 --renderer none --frames 60 --input " + pauseAndBack);
    ASSERT_EQ(resumed.exitCode, 0) << resumed.output;
    EXPECT_TRUE(ReadSchedule(schedule)["notifications"].empty());
}

}  // namespace
