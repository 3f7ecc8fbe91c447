#pragma once
// The wibblo command line. Its options are listed once, in OptionTable.h.
#include <cstdint>
#include <optional>
#include <string>

namespace wibblo {

// Window and picture sides accepted from --size and resize events, in pixels.
constexpr int kMinScreenSide = 64, kMaxScreenSide = 8192;
constexpr int kMaxChain = 20000;
constexpr float kMinPixelRatio = 0.5f, kMaxPixelRatio = 8.0f;
// Bounds that keep every count a run derives from them (frames of all games) within range.
constexpr long kMaxFrames = 1'000'000'000;
constexpr long kMaxGames = 1'000'000;

struct Options {
    bool headless = false;
    bool autoplay = false;
    bool help = false;
    bool manual = false;       // print the manual page (troff) made from the help
    bool quiet = false;        // no score lines
    bool verbose = false;      // the game's information log too
    bool fixedFrames = false;  // a window's frames advance 1/60 s each, as headless ones do
    std::optional<long> frames;
    std::optional<long> games;
    std::optional<std::uint64_t> seed;
    int chain = 0;  // > 0: a benchmark's game with that many segments from the start
    std::string inputFile;
    std::string screenshot;
    long screenshotEvery = 0;
    std::string screenshotDir;
    std::string stateOut;
    std::string replay;     // a replay's file or link to play instead of a game
    std::string replayOut;  // where the last finished game's replay goes at the end
    bool verify = false;    // headless --replay: exit 1 unless the replayed score is the claimed one
    std::string dataDir;
    std::string assetsDir;                // --assets; empty: found beside the executable (AssetsDir.h)
    std::string renderer;                 // "offscreen", "none" or "" (chosen by the mode)
    int deliverReminder = 0;              // > 0: show that kept reminder and end (what its timer runs)
    std::optional<double> reminderDelay;  // for trying the reminders: each falls due this soon after the pause
    int width = 540, height = 960;
    float pixelRatio = 1;  // headless: screen pixels per point (a window takes its display's)
};

// Fills `out`, or returns an error message naming the bad argument.
std::optional<std::string> ParseOptions(int argc, const char* const* argv, Options& out);

// The run played when there is no display: headless, the built-in player, no picture.
void MakeDemo(Options& options);

// --data-dir, else $WIBBLO_DATA_DIR, else $XDG_DATA_HOME/wibblo, else ~/.local/share/wibblo;
// nullopt when none of them is set.
std::optional<std::string> ResolveDataDir(const std::string& fromCommandLine);

}  // namespace wibblo
