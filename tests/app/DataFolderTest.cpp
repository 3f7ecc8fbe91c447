// The data folder as the game finds it: missing, unsaveable, or on a disk that takes no more.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "WibbloRun.h"

namespace {

namespace fs = std::filesystem;
using app_tests::RunResult;
using app_tests::WibbloRun;

unsigned Mode(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777u : 0u;
}

// Without a home, a data folder setting or --data-dir there is nowhere private to keep scores.
TEST(DataFolder, NoFolderToKeepScoresInRefusesToStart) {
    const RunResult run =
        WibbloRun::RunCommand("env -i PATH=\"$PATH\" '" + std::string(WIBBLO_BINARY) + "' --headless --frames 1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("no folder for the stored settings"), std::string::npos) << run.output;
}

TEST(DataFolder, IsMadeForItsOwnerOnly) {
    const WibbloRun run("private_folder");
    const RunResult result =
        WibbloRun::RunCommand("'" + std::string(WIBBLO_BINARY) + "' --headless --frames 5 --data-dir '" +
                              (run.dir() / "new" / "data").string() + "'");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(Mode(run.dir() / "new"), 0700u);
    EXPECT_EQ(Mode(run.dir() / "new" / "data"), 0700u);
    EXPECT_EQ(Mode(run.dir() / "new" / "data" / "settings.json"), 0600u);
}

// Play goes on when nothing can be stored, and the run's exit says the scores were not.
TEST(DataFolder, SettingsThatCannotBeSavedFailTheHeadlessRunWithTheReason) {
    const WibbloRun run("unsaveable");
    fs::create_directories(run.dataDir() / "settings.json");  // a folder where the file goes
    const RunResult result = run.Run("--autoplay --games 1 --seed 2 --renderer none");
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("game 1: "), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("wibblo: not saved: the settings file"), std::string::npos) << result.output;
    EXPECT_TRUE(fs::is_directory(run.dataDir() / "settings.json"));
}

// A file-size limit (or a full disk) fails every write, but never kills the game.
TEST(DataFolder, AFullDiskIsSaidAndTheGamePlaysOn) {
    const WibbloRun run("full_disk");
    const std::string game = "'" + std::string(WIBBLO_BINARY) + "' --headless --autoplay --games 1 --seed 2 " +
                             "--renderer none --data-dir '" + run.dataDir().string() + "'";
    const RunResult full = WibbloRun::RunCommand("ulimit -f 0; exec " + game);
    EXPECT_EQ(full.exitCode, 1) << full.output;
    EXPECT_NE(full.output.find("game 1: "), std::string::npos) << full.output;
    EXPECT_NE(full.output.find("File too large"), std::string::npos) << full.output;
    std::size_t said = 0;
    for (std::size_t at = 0;
         (at = full.output.find("Cannot write " + (run.dataDir() / "settings.json").string(), at)) != std::string::npos;
         ++at)
        ++said;
    EXPECT_EQ(said, 1u) << full.output;

    const RunResult roomy = WibbloRun::RunCommand(game);
    EXPECT_EQ(roomy.exitCode, 0) << roomy.output;
}

}  // namespace
