// The run's output files where the user points them: a link, a pipe, a folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "WibbloRun.h"

namespace {

namespace fs = std::filesystem;
using app_tests::RunResult;
using app_tests::WibbloRun;

// Game returns the start of a shell command for a three-frame run and ends it with a space, so
// that each test can append its output option. The tests first set up an unusual target in the
// run's folder, then check the exit code along with the target left behind or the reason printed.
std::string Game(const WibbloRun& run) {
    return "'" + std::string(WIBBLO_BINARY) + "' --headless --frames 3 --data-dir '" + run.dataDir().string() + "' ";
}

TEST(OutputPath, AScreenshotThroughALinkLandsInItsTargetAndTheLinkStays) {
    const WibbloRun run("output_link");
    // The relative target resolves from the link's own folder. It does not exist yet, so the run
    // has to create it through the link.
    fs::create_symlink("shot-target.png", run.file("shot.png"));
    const RunResult result = WibbloRun::RunCommand(Game(run) + "--screenshot '" + run.file("shot.png").string() + "'");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // symlink_status looks at the link itself, where status would follow it.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(run.file("shot.png"))));
    EXPECT_GT(fs::file_size(run.file("shot-target.png")), 0u);
}

TEST(OutputPath, AStateDumpIntoAPipeNobodyReadsFailsAtOnceAndLeavesThePipe) {
    const WibbloRun run("output_pipe");
    ASSERT_EQ(::mkfifo(run.file("pipe").c_str(), 0600), 0);
    // Opening a pipe for writing normally blocks until a reader comes. If the run hung, timeout
    // would end it with 124, not the expected 1.
    const RunResult result =
        WibbloRun::RunCommand("timeout 20 " + Game(run) + "--state-out '" + run.file("pipe").string() + "'");
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("nobody is reading the pipe"), std::string::npos) << result.output;
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(run.file("pipe"))));
}

TEST(OutputPath, AFolderOrALinkToOneIsRefusedBeforeTheRun) {
    const WibbloRun run("output_folder");
    fs::create_directories(run.file("folder"));
    fs::create_symlink("folder", run.file("to-folder"));
    for (const char* option : {"--state-out", "--screenshot"})
        for (const char* target : {"folder", "to-folder"}) {
            SCOPED_TRACE(std::string(option) + " " + target);
            const RunResult result = WibbloRun::RunCommand(Game(run) + option + " '" + run.file(target).string() + "'");
            EXPECT_EQ(result.exitCode, 2) << result.output;
            EXPECT_NE(result.output.find("it is a folder"), std::string::npos) << result.output;
        }
}

}  // namespace
