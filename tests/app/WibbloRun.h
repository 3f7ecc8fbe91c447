#pragma once
// Runs the real `wibblo --headless` binary in a fresh data folder and reads back what it wrote:
// its output, exit code, state file and pictures.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app_tests {

// The start of a shell command that runs the rest in a window on a virtual display of its own.
// The GL and X libraries a window loads and unloads leave allocations that a sanitizer build's
// leak check cannot name (their modules are gone by then), so such runs are not leak-checked.
inline constexpr const char* kInVirtualDisplay =
    "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" xvfb-run -a env -u SDL_VIDEODRIVER";

struct RunResult {
    int exitCode = -1;
    std::string output;    // stdout and stderr together
    nlohmann::json state;  // empty when no state file was written
};

class WibbloRun {
public:
    // A new, empty folder named after the test.
    explicit WibbloRun(const std::string& name);
    ~WibbloRun();

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path file(const std::string& name) const { return dir_ / name; }
    // The script as JSON lines in <dir>/<name>; returns its path.
    std::string WriteScript(const std::vector<nlohmann::json>& events, const std::string& name = "input.jsonl") const;
    // `wibblo --headless --data-dir <dir>/data --state-out <dir>/<stateName> <arguments>`.
    RunResult Run(const std::string& arguments, const std::string& stateName = "state.json") const;
    std::filesystem::path dataDir() const { return dir_ / "data"; }
    // A shell command with its output (stdout and stderr); exit code -1 when a signal ended it.
    static RunResult RunCommand(const std::string& command);
    // The lines of a file, empty when it is missing.
    static std::vector<std::string> Lines(const std::filesystem::path& file);

private:
    std::filesystem::path dir_;
};

// Presses start at frame 40, then moves the mouse for `frames` frames along a curve that sweeps
// the whole field and keeps crossing its own way: it eats what lies on its way, and its chain
// soon ends the game. Screen pixels of a 540x960 screen.
std::vector<nlohmann::json> SweepScript(int frames);

}  // namespace app_tests
