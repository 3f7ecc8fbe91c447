// A window's run where nobody can see a window: it says why in one line and plays the demo.
#include <gtest/gtest.h>

#include <filesystem>

#include "WibbloRun.h"

namespace {

// A display number no X server holds (neither its socket nor its lock file exists).
int UnusedDisplayNumber() {
    for (int n = 73;; ++n)
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
            !std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            return n;
}

TEST(NoDisplayRun, ADisplayThatDoesNotAnswerGivesTheDemo) {
    const app_tests::WibbloRun run("no_display");
    const std::string display = ':' + std::to_string(UnusedDisplayNumber());
    // Only the environment says where to draw: SDL picks its driver itself, as on a desktop.
    const auto result = app_tests::WibbloRun::RunCommand(
        "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + display + " '" + WIBBLO_BINARY +
        "' --games 1 --seed 3 --data-dir '" + run.dataDir().string() + "'");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto said = result.output.find("no display to open the window on (DISPLAY " + display + " does not answer");
    ASSERT_NE(said, std::string::npos) << result.output;
    EXPECT_EQ(said, result.output.find("wibblo: ") + 8) << "the reason comes first:\n" << result.output;
    EXPECT_NE(result.output.find("game 1: "), std::string::npos) << "no demo game was played:\n" << result.output;
}

}  // namespace
