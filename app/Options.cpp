#include "app/Options.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

namespace wibblo {

const char* const kUsage = R"(usage: wibblo [options]

Plays Wibblo in a window (540x960, resizable): move the mouse or drag a finger and the head
follows. Minimising pauses, closing quits (stored settings are saved). Without a display it says
so and plays a headless autoplay demo instead, printing each game's score.

Options:
  --headless              no window: fixed 1/60 s frames, the offscreen picture (or none, see
                          --renderer) and recorded sound. It stops after --frames, else after
                          --games (autoplay plays 3 when neither is given), else 600 frames after
                          the last event of --input
  --autoplay              a built-in player presses start, steers toward loose circles and tries
                          not to cross its own chain; it plays whole games, one after another.
                          Each finished game's score is printed
  --games N               stop once N games are finished and the menu is back
  --frames N              stop after N frames
  --seed N                seed of every random draw (the engine's and the game's generators):
                          the same seed and input give the same game, frame for frame. A headless
                          run without it prints the seed it picked
  --chain N               a benchmark's game: play starts at once with N segments joined (up to
                          20000) and no line ends it (the head eats nothing either); a headless
                          run needs --frames with it
  --input FILE            scripted input, JSON lines, one event each, by frame number (the first
                          frame is 1; 0 means the first frame too):
                            {"frame": 12, "type": "mouse", "x": 270, "y": 480}
                            {"frame": 12, "type": "mouse_down", "x": 270, "y": 480}   (and "mouse_up")
                            {"frame": 30, "type": "touch", "id": 0, "phase": "began", "x": 10, "y": 20}
                                phases: began, moved, stationary, ended, canceled
                            {"frame": 35, "type": "click", "target": "StartButton"}
                                a press and release at the centre of the active button of that
                                object name
                            {"frame": 40, "type": "key", "key": "escape"}   (left, right, up, down)
                            {"frame": 50, "type": "pause", "paused": true}
                                the app in the background: no frame runs until "paused": false
                            {"frame": 60, "type": "resize", "width": 1280, "height": 720}
                                the screen takes the new size from that frame on, as a resized
                                window does (headless; other events of that frame still read
                                positions in the old size)
                          positions are screen pixels, y growing downwards, as a window reports them
  --screenshot FILE.png   save the last frame as a picture
  --screenshot-every N DIR  save every Nth frame into DIR (frame_000060.png...)
  --state-out FILE.json   write the game state at the end: frame, game_state (menu, playing,
                          ending), point, head (also in the menu), chain (head first) and loose
                          circles (world units, and screen_x/screen_y in pixels), games_finished,
                          scores (of the finished games), texts and text_boxes of the active
                          labels (with the font size drawn), missing_glyphs (their characters no
                          font has), buttons, gui_boxes (the text boxes drawn over the UI, such
                          as toasts: text, x, y, w, h, and tap: true on a button), all in screen
                          pixels, y down; screen (w,
                          h), pixel_ratio (pixels per point), settings
  --data-dir DIR          where stored settings, the analytics log and other files go (default:
                          $WIBBLO_DATA_DIR, $XDG_DATA_HOME/wibblo or ~/.local/share/wibblo)
  --assets DIR            the game's assets (default: ../share/wibblo/assets beside the
                          executable, as installed; the checkout's for a build tree's executable)
  --renderer KIND         headless drawing: offscreen (default) or none
  --fixed                 in a window (or a browser) too, every frame advances the game by 1/60 s,
                          as in headless runs: the same seed and input give the same game
  --size WxH              window or picture size in pixels (default 540x960)
  --pixel-ratio R         headless: the picture's pixels per point, as a phone's screen density
                          (default 1; 3 with --size 1170x2532 is a 390x844 phone at 3x). Texts,
                          tap targets and toasts are sized in points. A window takes its display's
  --reminder-delay S      for trying the return reminders: each falls due S seconds after the
                          pause (0 to 86400), and a headless run also hands them to the desktop
  --deliver-reminder ID   show the kept reminder ID as a desktop notification and end (what a
                          reminder's timer runs)
  --quiet                 print no score lines
  --verbose               print the game's information log too (warnings and errors always)
  --manual                this text as the manual page wibblo(6), in troff
  --help                  this text
)";

namespace {
template <class T>
bool ParseNumber(const char* s, T& out) {
    const char* end = s + std::char_traits<char>::length(s);
    auto [p, ec] = std::from_chars(s, end, out);
    return ec == std::errc() && p == end;
}

// Bounds that keep every count a run derives from them (frames of all games) within range.
constexpr long kMaxFrames = 1'000'000'000;
constexpr long kMaxGames = 1'000'000;
constexpr long kChainDemoFrames = 600;

bool IsFolder(const char* path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}
}  // namespace

std::optional<std::string> ParseOptions(int argc, const char* const* argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)what;
            return argv[++i];
        };
        auto number = [&](auto& target, auto most) -> std::optional<std::string> {
            const char* v = value("number");
            std::remove_reference_t<decltype(target)> n{};
            if (!v || !ParseNumber(v, n) || n < 0 || n > most)
                return a + " needs a number from 0 to " + std::to_string(most);
            target = n;
            return std::nullopt;
        };
        if (a == "--headless")
            o.headless = true;
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--manual") o.manual = true;
        else if (a == "--quiet")
            o.quiet = true;
        else if (a == "--verbose")
            o.verbose = true;
        else if (a == "--fixed")
            o.fixedFrames = true;
        else if (a == "--frames") {
            long n = 0;
            if (auto e = number(n, kMaxFrames)) return e;
            o.frames = n;
        } else if (a == "--games") {
            long n = 0;
            if (auto e = number(n, kMaxGames)) return e;
            o.games = n;
        } else if (a == "--seed") {
            std::uint64_t n = 0;
            if (auto e = number(n, std::numeric_limits<std::uint64_t>::max())) return e;
            o.seed = n;
        } else if (a == "--deliver-reminder") {
            if (auto e = number(o.deliverReminder, 1'000'000'000)) return e;
        } else if (a == "--reminder-delay") {
            long seconds = 0;
            if (auto e = number(seconds, 86400L)) return e;
            o.reminderDelay = static_cast<double>(seconds);
        } else if (a == "--chain") {
            if (auto e = number(o.chain, kMaxChain)) return e;
        } else if (a == "--input" || a == "--screenshot" || a == "--state-out" || a == "--data-dir" ||
                   a == "--assets" || a == "--renderer") {
            const char* v = value("path");
            if (!v || !*v) return a + " needs a value";
            if ((a == "--input" || a == "--screenshot" || a == "--state-out") && IsFolder(v))
                return a + " needs a file, and " + v + " is a folder";
            if (a == "--input")
                o.inputFile = v;
            else if (a == "--screenshot")
                o.screenshot = v;
            else if (a == "--state-out")
                o.stateOut = v;
            else if (a == "--data-dir")
                o.dataDir = v;
            else if (a == "--assets")
                o.assetsDir = v;
            else {
                o.renderer = v;
                if (o.renderer != "offscreen" && o.renderer != "none") return "--renderer is offscreen or none";
            }
        } else if (a == "--screenshot-every") {
            if (auto e = number(o.screenshotEvery, kMaxFrames)) return e;
            const char* dir = value("dir");
            if (!dir || !*dir || o.screenshotEvery <= 0) return "--screenshot-every needs N > 0 and a folder";
            o.screenshotDir = dir;
        } else if (a == "--pixel-ratio") {
            const char* v = value("ratio");
            char* end = nullptr;
            const float r = v ? std::strtof(v, &end) : 0.0f;
            if (!v || !*v || *end || !(r >= kMinPixelRatio && r <= kMaxPixelRatio))
                return "--pixel-ratio needs a number from 0.5 to 8";
            o.pixelRatio = r;
        } else if (a == "--size") {
            const char* v = value("size");
            const std::string s = v ? v : "";
            const auto x = s.find('x');
            if (x == std::string::npos || !ParseNumber(s.substr(0, x).c_str(), o.width) ||
                !ParseNumber(s.substr(x + 1).c_str(), o.height) || o.width < kMinScreenSide ||
                o.height < kMinScreenSide || o.width > kMaxScreenSide || o.height > kMaxScreenSide)
                return "--size needs WxH, each " + std::to_string(kMinScreenSide) + " to " +
                       std::to_string(kMaxScreenSide);
        } else {
            return "unknown option " + a;
        }
    }
    if (o.chain > 0 && o.headless && !o.frames) return "--chain plays a game that never ends: give --frames too";
    return std::nullopt;
}

void MakeDemo(Options& options) {
    options.headless = true;
    options.autoplay = true;
    if (options.renderer.empty()) options.renderer = "none";
    // A long chain's game never ends: the demo shows it for a while.
    if (options.chain > 0 && !options.frames) options.frames = kChainDemoFrames;
}

std::optional<std::string> ResolveDataDir(const std::string& fromCommandLine) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    if (const char* d = std::getenv("WIBBLO_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return (std::filesystem::path(x) / "wibblo").string();
    if (const char* h = std::getenv("HOME"); h && *h)
        return (std::filesystem::path(h) / ".local" / "share" / "wibblo").string();
    // Never a shared temporary folder, where others could read or plant the player's files.
    return std::nullopt;
}

}  // namespace wibblo
