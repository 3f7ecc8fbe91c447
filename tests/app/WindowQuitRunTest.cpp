// A window's run told to quit (SDL's quit, as a closed window gives): its settings are saved and
// the process is gone at once, also while a slow service manager is still setting up reminders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "WibbloRun.h"

namespace {

// Generous for a loaded machine: the game itself takes well under 200 ms.
constexpr int kExitBoundMs = 1000;

// Starts the game in a virtual display, waits for its first save, quits it with SIGTERM (which SDL
// turns into its quit event) and says how long it lived after.
const char* kQuitScript = R"(
  "$@" & pid=$!
  for _ in $(seq 200); do [ -s "$DATA/settings.json" ] && break; sleep 0.05; done
  sleep 1
  cp "$DATA/settings.json" "$DATA/../before-quit.json"
  start=$(date +%s%N); kill -TERM $pid; wait $pid; code=$?; end=$(date +%s%N)
  echo "exit $code after $(( (end - start) / 1000000 )) ms"
)";

TEST(WindowQuitRun, TheProcessEndsAtOnceWithItsSettingsSaved) {
    if (std::system("command -v xvfb-run >/dev/null") != 0) GTEST_SKIP() << "xvfb-run (Debian's xvfb) is not installed";
    struct Case {
        const char* what;
        bool pausedWithSlowTimers;
    };
    for (const Case c : {Case{"on the menu", false}, Case{"in the background, timers being set up", true}}) {
        const app_tests::WibbloRun run("window_quit");
        std::string env = "SDL_AUDIODRIVER=dummy DATA='" + run.dataDir().string() + "'";
        std::string arguments;
        if (c.pausedWithSlowTimers) {
            // A service manager slow to set up timers: each lasts longer than the bound.
            const auto bin = run.file("bin");
            std::filesystem::create_directories(bin);
            for (const auto& [name, seconds] : {std::pair{"systemd-run", 5}, std::pair{"systemctl", 0}}) {
                std::ofstream(bin / name) << "#!/bin/sh\nsleep " << seconds << "\n";
                std::filesystem::permissions(bin / name, std::filesystem::perms::owner_all);
            }
            env += " PATH='" + bin.string() + ":" + std::getenv("PATH") +
                   "' DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent";
            arguments = " --input '" + run.WriteScript({{{"frame", 20}, {"type", "pause"}, {"paused", true}}}) + "'";
        }
        const auto result = app_tests::WibbloRun::RunCommand(env + " " + app_tests::kInVirtualDisplay + " bash -c '" +
                                                             std::regex_replace(kQuitScript, std::regex("'"), "'\\''") +
                                                             "' quit '" + WIBBLO_BINARY + "' --data-dir '" +
                                                             run.dataDir().string() + "'" + arguments);
        std::smatch said;
        ASSERT_TRUE(std::regex_search(result.output, said, std::regex("exit (\\d+) after (\\d+) ms")))
            << c.what << ":\n"
            << result.output;
        EXPECT_EQ(said[1], "0") << c.what << ":\n" << result.output;
        EXPECT_LT(std::stoi(said[2]), kExitBoundMs) << c.what << ":\n" << result.output;
        // The game stores that no video ad is up when it quits, so only the save at the end has it.
        const auto read = [](const std::filesystem::path& file) {
            std::ifstream in(file);
            return nlohmann::json::parse(in, nullptr, false);
        };
        const auto before = read(run.file("before-quit.json")), after = read(run.dataDir() / "settings.json");
        EXPECT_FALSE(before.contains("_HAVE_VODEO_")) << c.what << ": " << before.dump();
        EXPECT_TRUE(after.contains("_HAVE_VODEO_")) << c.what << ": the quit saved nothing: " << after.dump();
    }
}

}  // namespace
