/*
 * Keeps the command-line options in one table, kOptions, from which lookup, the --help text and
 * the manual page are all produced. Each row carries a setter: given the option as written, the
 * remaining arguments and the Options to fill, it takes what it needs and returns an error text or
 * nothing. Setters for plain fields are template instances bound to one Options member. Usage lays
 * the rows out in columns, while ManualPage writes the same texts as troff.
 */
#include "app/OptionTable.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <type_traits>

#include "app/Options.h"

namespace wibblo {

namespace {
// Usage prints this as it stands, directly before "Options:", so the blank line at the end is the
// gap between them. ManualPage drops everything up to the first newline, which means the usage
// line must stay a single line at the top.
constexpr std::string_view kIntroduction = R"(usage: wibblo [options]

Plays Wibblo in a window (540x960, resizable): move the mouse or drag a finger and the head
follows. Minimising pauses, closing quits (stored settings are saved). Without a display it says
so and plays a headless autoplay demo instead, printing each game's score.

)";
// --help prints the texts from this column on.
constexpr std::size_t kHelpColumn = 26;

// The whole of `s` must be the number: "12x", " 12" and an empty text fail, and so does a value
// too large for T. `out` may have changed even when this returns false.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool IsFolder(const char* path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

using Error = std::optional<std::string>;

// Takes the next argument as a whole number from 0 to `most`, both included. `out` is written only
// on success, so a refused value leaves the target alone.
template <class T>
Error TakeNumber(std::string_view written, OptionArguments& rest, T most, T& out) {
    const char* v = rest.Take();
    T n{};
    bool ok = v && ParseNumber(v, n) && n <= most;
    if constexpr (std::is_signed_v<T>) ok = ok && n >= 0;
    if (!ok) return std::string(written) + " needs a number from 0 to " + std::to_string(most);
    out = n;
    return std::nullopt;
}

// The number type behind a field, with a std::optional around it removed, so that SetNumber can
// serve both plain and optional fields.
template <class T>
struct ValueOf {
    using type = T;
};
template <class T>
struct ValueOf<std::optional<T>> {
    using type = T;
};

// The field is a template argument, so each flag gets its own function with the signature the
// table's rows share. Nothing is taken from the remaining arguments.
template <bool Options::*Field>
Error SetFlag(std::string_view, OptionArguments&, Options& o) {
    o.*Field = true;
    return std::nullopt;
}

// Assigning to an optional field also marks it as present, so there an option given as 0 can be
// told from one left out. `Most` is the inclusive upper limit.
template <auto Field, auto Most>
Error SetNumber(std::string_view written, OptionArguments& rest, Options& o) {
    using T = typename ValueOf<std::remove_reference_t<decltype(o.*Field)>>::type;
    T n{};
    if (auto e = TakeNumber<T>(written, rest, static_cast<T>(Most), n)) return e;
    o.*Field = n;
    return std::nullopt;
}

// An empty argument is refused like a missing one.
template <std::string Options::*Field>
Error SetText(std::string_view written, OptionArguments& rest, Options& o) {
    const char* v = rest.Take();
    if (!v || !*v) return std::string(written) + " needs a value";
    o.*Field = v;
    return std::nullopt;
}

// As SetText, but refuses a folder. A path that does not exist passes, since IsFolder gives false
// for it instead of throwing; opening the file is where that shows.
template <std::string Options::*Field>
Error SetFile(std::string_view written, OptionArguments& rest, Options& o) {
    const char* v = rest.Take();
    if (!v || !*v) return std::string(written) + " needs a value";
    if (IsFolder(v)) return std::string(written) + " needs a file, and " + v + " is a folder";
    o.*Field = v;
    return std::nullopt;
}

// SetText stores the word before it is checked, so after an error `o.renderer` holds the refused
// one.
Error SetRenderer(std::string_view written, OptionArguments& rest, Options& o) {
    if (auto e = SetText<&Options::renderer>(written, rest, o)) return e;
    if (o.renderer != "offscreen" && o.renderer != "none") return "--renderer is offscreen or none";
    return std::nullopt;
}

// Takes two arguments, the interval and then the folder. SetNumber lets 0 through, hence the
// second check: "0 shots" is refused by it, "60 shots" is stored.
Error SetScreenshotEvery(std::string_view written, OptionArguments& rest, Options& o) {
    if (auto e = SetNumber<&Options::screenshotEvery, kMaxFrames>(written, rest, o)) return e;
    const char* dir = rest.Take();
    if (!dir || !*dir || o.screenshotEvery <= 0) return "--screenshot-every needs N > 0 and a folder";
    o.screenshotDir = dir;
    return std::nullopt;
}

// The message below spells its limits out by hand, so it must be changed together with
// kMinPixelRatio and kMaxPixelRatio.
Error SetPixelRatio(std::string_view, OptionArguments& rest, Options& o) {
    const char* v = rest.Take();
    char* end = nullptr;
    const float r = v ? std::strtof(v, &end) : 0.0f;
    // The range test is a negated "inside" so that "nan", which fails both comparisons, is
    // refused. `*end` catches text after the number, as in "2x", and `!v` must come first because
    // `end` is still null without an argument.
    if (!v || !*v || *end || !(r >= kMinPixelRatio && r <= kMaxPixelRatio))
        return "--pixel-ratio needs a number from 0.5 to 8";
    o.pixelRatio = r;
    return std::nullopt;
}

// The delay is parsed as a whole number, so "1.5" is refused although the field is a double. The
// limit of 86400 seconds is one day.
Error SetReminderDelay(std::string_view written, OptionArguments& rest, Options& o) {
    long seconds = 0;
    if (auto e = TakeNumber<long>(written, rest, 86400L, seconds)) return e;
    o.reminderDelay = static_cast<double>(seconds);
    return std::nullopt;
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not a number throughout. Width and height are written as they are parsed, so an error can
// leave them changed.
Error SetSize(std::string_view, OptionArguments& rest, Options& o) {
    const char* v = rest.Take();
    const std::string_view s = v ? v : "";
    const auto x = s.find('x');
    if (x == std::string_view::npos || !ParseNumber(s.substr(0, x), o.width) ||
        !ParseNumber(s.substr(x + 1), o.height) || o.width < kMinScreenSide || o.height < kMinScreenSide ||
        o.width > kMaxScreenSide || o.height > kMaxScreenSide)
        return "--size needs WxH, each " + std::to_string(kMinScreenSide) + " to " + std::to_string(kMaxScreenSide);
    return std::nullopt;
}

// In the order --help lists them.
constexpr OptionSpec kOptions[] = {
    {"headless",
     {},
     "",
     "no window: fixed 1/60 s frames, the offscreen picture (or none, see\n"
     "--renderer) and recorded sound. It stops after --frames, else after\n"
     "--games (autoplay plays 3 when neither is given), else 600 frames after\n"
     "the last event of --input",
     false,
     SetFlag<&Options::headless>},
    {"autoplay",
     {},
     "",
     "a built-in player presses start, steers toward loose circles and tries\n"
     "not to cross its own chain; it plays whole games, one after another.\n"
     "Each finished game's score is printed",
     true,
     SetFlag<&Options::autoplay>},
    {"games",
     {},
     "N",
     "stop once N games are finished and the menu is back",
     true,
     SetNumber<&Options::games, kMaxGames>},
    {"frames", {}, "N", "stop after N frames", true, SetNumber<&Options::frames, kMaxFrames>},
    {"seed",
     {},
     "N",
     "seed of every random draw (the engine's and the game's generators):\n"
     "the same seed and input give the same game, frame for frame. A headless\n"
     "run without it prints the seed it picked",
     true,
     SetNumber<&Options::seed, std::numeric_limits<std::uint64_t>::max()>},
    {"chain",
     {},
     "N",
     "a benchmark's game: play starts at once with N segments joined (up to\n"
     "20000) and no line ends it (the head eats nothing either); a headless\n"
     "run needs --frames with it",
     true,
     SetNumber<&Options::chain, kMaxChain>},
    {"input",
     {},
     "FILE",
     "scripted input, JSON lines, one event each, by frame number (the first\n"
     "frame is 1; 0 means the first frame too):\n"
     "  {\"frame\": 12, \"type\": \"mouse\", \"x\": 270, \"y\": 480}\n"
     "  {\"frame\": 12, \"type\": \"mouse_down\", \"x\": 270, \"y\": 480}   (and \"mouse_up\")\n"
     "  {\"frame\": 30, \"type\": \"touch\", \"id\": 0, \"phase\": \"began\", \"x\": 10, \"y\": 20}\n"
     "      phases: began, moved, stationary, ended, canceled\n"
     "  {\"frame\": 35, \"type\": \"click\", \"target\": \"StartButton\"}\n"
     "      a press and release at the centre of the active button of that\n"
     "      object name\n"
     "  {\"frame\": 40, \"type\": \"key\", \"key\": \"escape\"}\n"
     "      keys: escape, left, right, up, down, tab, return, space\n"
     "  {\"frame\": 50, \"type\": \"pause\", \"paused\": true}\n"
     "      the app in the background: no frame runs until \"paused\": false\n"
     "  {\"frame\": 60, \"type\": \"resize\", \"width\": 1280, \"height\": 720}\n"
     "      the screen takes the new size from that frame on, as a resized\n"
     "      window does (headless; other events of that frame still read\n"
     "      positions in the old size)\n"
     "positions are screen pixels, y growing downwards, as a window reports them",
     false,
     SetFile<&Options::inputFile>},
    {"screenshot", {}, "FILE.png", "save the last frame as a picture", false, SetText<&Options::screenshot>},
    {"screenshot-every", {}, "N DIR", "save every Nth frame into DIR (frame_000060.png...)", false, SetScreenshotEvery},
    {"state-out",
     {},
     "FILE.json",
     "write the game state at the end: frame, game_state (menu, playing,\n"
     "ending), point, head (also in the menu), chain (head first) and loose\n"
     "circles (world units, and screen_x/screen_y in pixels), games_finished,\n"
     "scores (of the finished games), texts and text_boxes of the active\n"
     "labels (with the font size drawn, the lines as drawn, the ink box and\n"
     "the first baseline), missing_glyphs (their characters no\n"
     "font has), buttons, gui_boxes (the text boxes drawn over the UI, such\n"
     "as toasts: text, x, y, w, h, and tap: true on a button), all in screen\n"
     "pixels, y down; screen (w, h), pixel_ratio (pixels per point),\n"
     "background (the camera's colour), settings",
     false,
     SetText<&Options::stateOut>},
    {"replay",
     {},
     "FILE_OR_LINK",
     "play a recorded game again instead of a new one: a replay file (as\n"
     "--replay-out writes it) or a link with #replay=... In a window it plays\n"
     "at real speed with a Replay mark (space pauses, 2 doubles the speed,\n"
     "S shares its link, escape leaves); headless it prints the game's score\n"
     "and final chain length",
     false,
     SetText<&Options::replay>},
    {"verify",
     {},
     "",
     "with --headless --replay: exit 0 only when the replayed score is the\n"
     "score the replay claims, else 1 with both numbers",
     false,
     SetFlag<&Options::verify>},
    {"replay-out",
     {},
     "FILE",
     "at the end, write the replay of the last finished game to FILE",
     false,
     SetText<&Options::replayOut>},
    {"data-dir",
     {},
     "DIR",
     "where stored settings, the analytics log and other files go (default:\n"
     "$WIBBLO_DATA_DIR, $XDG_DATA_HOME/wibblo or ~/.local/share/wibblo)",
     false,
     SetText<&Options::dataDir>},
    {"assets",
     {},
     "DIR",
     "the game's assets (default: ../share/wibblo/assets beside the\n"
     "executable, as installed; the checkout's for a build tree's executable)",
     false,
     SetText<&Options::assetsDir>},
    {"renderer", {}, "KIND", "headless drawing: offscreen (default) or none", false, SetRenderer},
    {"fixed",
     {},
     "",
     "in a window (or a browser) too, every frame advances the game by 1/60 s,\n"
     "as in headless runs: the same seed and input give the same game",
     true,
     SetFlag<&Options::fixedFrames>},
    {"size", {}, "WxH", "window or picture size in pixels (default 540x960)", false, SetSize},
    {"pixel-ratio",
     {},
     "R",
     "headless: the picture's pixels per point, as a phone's screen density\n"
     "(default 1; 3 with --size 1170x2532 is a 390x844 phone at 3x). Texts,\n"
     "tap targets and toasts are sized in points. A window takes its display's",
     false,
     SetPixelRatio},
    {"reminder-delay",
     {},
     "S",
     "for trying the return reminders: each falls due S seconds after the\n"
     "pause (0 to 86400), and a headless run also hands them to the desktop",
     false,
     SetReminderDelay},
    {"deliver-reminder",
     {},
     "ID",
     "show the kept reminder ID as a desktop notification and end (what a\n"
     "reminder's timer runs)",
     false,
     SetNumber<&Options::deliverReminder, 1'000'000'000>},
    {"quiet", {}, "", "print no score lines", true, SetFlag<&Options::quiet>},
    {"verbose",
     {},
     "",
     "print the game's information log too (warnings and errors always)",
     true,
     SetFlag<&Options::verbose>},
    {"manual", {}, "", "this text as the manual page wibblo(6), in troff", false, SetFlag<&Options::manual>},
    {"help", "-h", "", "this text", false, SetFlag<&Options::help>},
};

// The text of `help` line by line, each line given to `line` (without its newline).
template <class Fn>
void EachLine(std::string_view help, Fn&& line) {
    // Blank lines inside the text are passed on as empty views, which ManualPage uses as paragraph
    // breaks; a final newline produces no extra line.
    while (!help.empty()) {
        const auto end = help.find('\n');
        line(help.substr(0, end));
        help = end == std::string_view::npos ? std::string_view() : help.substr(end + 1);
    }
}

// Text that troff shows as written: backslashes and minus signs escaped, no line read as a request.
std::string TroffText(std::string_view text) {
    std::string out;
    // Only the start of `text` is guarded, so longer texts must come in one line at a time, as
    // EachLine delivers them.
    if (!text.empty() && (text.front() == '.' || text.front() == '\'')) out += "\\&";
    for (const char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    return out;
}
}  // namespace

std::span<const OptionSpec> OptionTable() { return kOptions; }

// Names are stored without their dashes and aliases with them, so "--help" is compared as "help"
// but "-h" whole. Without the test for an empty alias, an empty argument would match the first row
// that has none. Returns nullptr when nothing matches.
const OptionSpec* FindOption(std::string_view written) {
    for (const OptionSpec& o : kOptions)
        if ((written.starts_with("--") && written.substr(2) == o.name) || (!o.alias.empty() && written == o.alias))
            return &o;
    return nullptr;
}

// Built on the first call and kept, so the reference stays valid for later callers.
const std::string& Usage() {
    static const std::string text = [] {
        std::string out(kIntroduction);
        out += "Options:\n";
        for (const OptionSpec& o : kOptions) {
            std::string head = "  ";
            if (!o.alias.empty()) head.append(o.alias).append(", ");
            head.append("--").append(o.name);
            if (!o.argument.empty()) head.append(" ").append(o.argument);
            // Pads to column 26, with at least two spaces: "  --games N" is 11 long and gets 15,
            // while "  --screenshot-every N DIR" is already 26 and gets 2, putting its text at 28.
            // The comparison comes before the subtraction because a longer head would wrap the
            // unsigned difference round to a huge count.
            head.append(std::max<std::size_t>(2, kHelpColumn > head.size() ? kHelpColumn - head.size() : 0), ' ');
            bool first = true;
            EachLine(o.help, [&](std::string_view line) {
                out += first ? head : std::string(kHelpColumn, ' ');
                out.append(line).append("\n");
                first = false;
            });
        }
        return out;
    }();
    return text;
}

// .TP makes the next line the tag and what follows it the indented text, so an option's alias,
// name and argument must end up on a single line.
std::string OptionsAsTroff() {
    std::string out = ".SH OPTIONS\n";
    for (const OptionSpec& o : kOptions) {
        out += ".TP\n";
        if (!o.alias.empty()) out += "\\fB" + TroffText(o.alias) + "\\fR, ";
        out += "\\fB\\-\\-" + TroffText(o.name) + "\\fR";
        if (!o.argument.empty()) out += " \\fI" + TroffText(o.argument) + "\\fR";
        out += "\n";
        // Lines that start with a space (the examples) break the filled text and keep their indent.
        EachLine(o.help, [&](std::string_view line) { out += TroffText(line) + "\n"; });
    }
    return out;
}

// Works straight from the table and the introduction, where the overload that takes the usage text
// has to find the entries by their indentation. The title, name and synopsis lines are written in
// both, so a change to one belongs in the other too.
std::string ManualPage(std::string_view version) {
    std::string out = ".TH WIBBLO 6 \"\" \"Wibblo " + std::string(version) + "\" \"Games\"\n";
    out += ".SH NAME\nwibblo \\- one\\-finger casual game: steer a chain of circles\n";
    out += ".SH SYNOPSIS\n.B wibblo\n[\\fIoptions\\fR]\n.SH DESCRIPTION\n";
    // The introduction of --help, after its usage line: paragraphs of filled text.
    const std::string_view intro = kIntroduction.substr(kIntroduction.find('\n') + 1);
    bool paragraph = false;  // text written since the last paragraph break
    EachLine(intro, [&](std::string_view line) {
        if (line.empty()) {
            // Nothing is written unless text came since the last break, so the blank line below
            // the usage line, or two blank lines in a row, make no empty paragraph.
            if (paragraph) out += ".PP\n";
            paragraph = false;
            return;
        }
        out += TroffText(line) + "\n";
        paragraph = true;
    });
    // The introduction ends in a blank line, which has just written a break with nothing after it;
    // its four characters, newline included, are cut off again before the options' heading.
    if (out.ends_with(".PP\n")) out.resize(out.size() - 4);
    return out + OptionsAsTroff();
}

}  // namespace wibblo
