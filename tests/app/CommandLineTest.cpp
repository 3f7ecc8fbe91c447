// The command line and the input script: every option and event parsed, bad ones named, demos end.
#include <gtest/gtest.h>

#include <vector>

#include "app/InputScript.h"
#include "app/OptionTable.h"
#include "app/Options.h"
#include "app/QueryArguments.h"

namespace {

TEST(CommandLine, ParsesTheOptions) {
    const char* argv[] = {"wibblo",
                          "--headless",
                          "--autoplay",
                          "--games",
                          "3",
                          "--seed",
                          "42",
                          "--screenshot-every",
                          "10",
                          "shots",
                          "--size",
                          "360x640",
                          "--quiet",
                          "--verbose",
                          "--pixel-ratio",
                          "2.625"};
    // ParseOptions returns the error, so an empty result is success. The count of 16 must match
    // the array above, program name included. --screenshot-every takes two values, the interval
    // and the folder.
    wibblo::Options o;
    ASSERT_FALSE(wibblo::ParseOptions(16, argv, o));
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(*o.games, 3);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.screenshotEvery, 10);
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_EQ(o.width, 360);
    EXPECT_TRUE(o.quiet);
    EXPECT_TRUE(o.verbose);
    EXPECT_FLOAT_EQ(o.pixelRatio, 2.625f);
}

TEST(CommandLine, RejectsBadArguments) {
    // Each case has one reason to be refused. 18446744073709551616 is 2^64, one more than 64 bits
    // hold, and 4294967836 is 2^32 + 540, which would pass as a width of 540 if it were cut to 32
    // bits.
    const std::vector<std::vector<const char*>> cases = {{"wibblo", "--frames"},
                                                         {"wibblo", "--frames", "-3"},
                                                         {"wibblo", "--frames", "12x"},
                                                         {"wibblo", "--size", "10x10"},
                                                         {"wibblo", "--renderer", "gpu"},
                                                         {"wibblo", "--nope"},
                                                         // Numbers that overflow, or are beyond any sane run.
                                                         {"wibblo", "--frames", "99999999999999999999"},
                                                         {"wibblo", "--games", "1000001"},
                                                         {"wibblo", "--seed", "18446744073709551616"},
                                                         {"wibblo", "--size", "4294967836x960"},
                                                         // A folder where a file is wanted.
                                                         {"wibblo", "--input", "/"},
                                                         {"wibblo", "--state-out", "."},
                                                         {"wibblo", "--chain", "20001"},
                                                         {"wibblo", "--pixel-ratio", "0"},
                                                         {"wibblo", "--pixel-ratio", "3x"},
                                                         {"wibblo", "--pixel-ratio", "nan"},
                                                         {"wibblo", "--reminder-delay", "86401"},
                                                         {"wibblo", "--deliver-reminder", "one"},
                                                         {"wibblo", "--replay", "r.wbr", "--autoplay"},
                                                         // A game that never ends needs a bound.
                                                         {"wibblo", "--headless", "--chain", "10"}};
    for (const auto& argv : cases) {
        wibblo::Options o;
        // Only the refusal is checked, not its text; the last argument is printed to tell the
        // cases apart.
        EXPECT_TRUE(wibblo::ParseOptions(static_cast<int>(argv.size()), argv.data(), o)) << argv.back();
    }
}

// A value each option accepts, so that every row of the table can be tried.
std::vector<std::string> SampleArguments(const wibblo::OptionSpec& o) {
    // The choice goes by the argument's placeholder word in the table. A word not listed here
    // counts as a path and gets a file that need not exist, so a new kind of number needs its own
    // branch. The 5 for "N" must agree with the "=5" in the query check below.
    std::vector<std::string> out = {"--" + std::string(o.name)};
    if (o.argument == "N DIR") return {out[0], "5", "shots"};
    if (o.argument == "WxH") return {out[0], "360x640"};
    if (o.argument == "KIND") return {out[0], "none"};
    if (o.argument == "N") return {out[0], "5"};
    if (o.argument == "R") return {out[0], "2.5"};
    if (o.argument == "S" || o.argument == "ID") return {out[0], "5"};
    if (!o.argument.empty()) return {out[0], "no-such-file"};
    return out;
}

// The pointers in argv borrow from `arguments`, so the parse has to happen while those strings
// live and stay unchanged.
std::optional<std::string> Parse(const std::vector<std::string>& arguments, wibblo::Options& o) {
    std::vector<const char*> argv = {"wibblo"};
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    return wibblo::ParseOptions(static_cast<int>(argv.size()), argv.data(), o);
}

// The parser, --help, the manual page and the page's query keys all come from one table.
TEST(CommandLine, EveryOptionOfTheTableIsParsedListedAndPrinted) {
    const std::string& usage = wibblo::Usage();
    const std::string troff = wibblo::OptionsAsTroff();
    for (const wibblo::OptionSpec& o : wibblo::OptionTable()) {
        const std::string name = "--" + std::string(o.name);
        wibblo::Options parsed;
        EXPECT_FALSE(Parse(SampleArguments(o), parsed)) << name;
        // The space after the name keeps a longer option from standing in for a shorter one that
        // begins the same way.
        EXPECT_NE(usage.find(name + " "), std::string::npos) << name;
        std::string inTroff;
        // In troff a plain "-" may be set as a hyphen, so each one is escaped: "--size" is looked
        // for as "\-\-size".
        for (const char c : name) inTroff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(troff.find("\\fB" + inTroff + "\\fR"), std::string::npos) << name;
        // A link may give a flag or a number, never a path.
        const wibblo::QueryArguments query = wibblo::ArgumentsFromQuery(std::string(o.name) + "=5");
        if (o.fromQuery) {
            EXPECT_TRUE(o.argument.empty() || o.argument == "N") << name;
            EXPECT_EQ(query.arguments, SampleArguments(o)) << name;
        } else {
            // A refused key is reported by its bare name, without the dashes or the value.
            EXPECT_EQ(query.ignored, std::vector<std::string>{std::string(o.name)}) << name;
        }
    }
    wibblo::Options help;
    ASSERT_FALSE(Parse({"-h"}, help));
    EXPECT_TRUE(help.help);
    EXPECT_NE(usage.find("  -h, --help              this text\n"), std::string::npos);
}

TEST(CommandLine, TheManualPageShowsTheTextAsWritten) {
    const std::string troff = wibblo::OptionsAsTroff();
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(troff.rfind(".SH OPTIONS\n.TP\n\\fB\\-\\-headless\\fR\n", 0), 0u);
    EXPECT_NE(troff.find(".TP\n\\fB\\-\\-size\\fR \\fIWxH\\fR\nwindow or picture size"), std::string::npos);
    // Minus signs escaped, so that --renderer stays two hyphens and no line starts a request.
    EXPECT_NE(troff.find("\n\\-\\-renderer) and recorded sound"), std::string::npos);
    // Walks the text line by line: `line` is where the current one starts and `end` is its
    // newline. Troff reads a line that begins with a dot as a request, so a help text wrapped just
    // before a dot would vanish from the page; only the two requests the page uses may appear.
    std::size_t line = 0;
    for (std::size_t end; (end = troff.find('\n', line)) != std::string::npos; line = end + 1) {
        if (troff[line] != '.') continue;
        EXPECT_TRUE(troff.compare(line, 3, ".TP") == 0 || troff.compare(line, 3, ".SH") == 0) << troff.substr(line, 20);
    }
}

// With no display a window's run becomes a demo, which must end even with a chain that never does.
TEST(CommandLine, TheDemoOfALongChainEnds) {
    wibblo::Options o;
    o.chain = 500;
    wibblo::MakeDemo(o);
    EXPECT_TRUE(o.headless && o.autoplay);
    // A missing frame limit counts as 0 here and fails: a chain started this way does not end by
    // itself, so frames are the bound.
    EXPECT_GT(o.frames.value_or(0), 0);
}

TEST(InputScript, ReadsEveryEventKindInFrameOrder) {
    std::vector<wibblo::ScriptEvent> events;
    const auto error = wibblo::ParseInputScript(
        R"({"frame": 30, "type": "touch", "id": 1, "phase": "began", "x": 10, "y": 20}
{"frame": 12, "type": "mouse", "x": 270, "y": 480}

{"frame": 35, "type": "click", "target": "StartButton"}
{"frame": 40, "type": "key", "key": "escape"}
{"frame": 50, "type": "pause", "paused": true}
)",
        events);
    ASSERT_FALSE(error) << *error;
    // The blank line gives no event. The touch at frame 30 is written before the mouse at frame
    // 12, so the events have to be sorted: mouse 12, touch 30, click 35, key 40, pause 50.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].frame, 12);
    EXPECT_EQ(events[1].type, wibblo::ScriptEvent::Type::Touch);
    EXPECT_EQ(events[1].phase, engine::TouchPhase::Began);
    EXPECT_EQ(events[3].key, engine::KeyCode::Escape);
    EXPECT_EQ(events[2].target, "StartButton");
    EXPECT_TRUE(events[4].paused);
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// parse the caller gets a default event or the first one read, and the script is printed with the
// error.
wibblo::ScriptEvent FirstEvent(const std::string& script) {
    std::vector<wibblo::ScriptEvent> events;
    const auto error = wibblo::ParseInputScript(script, events);
    EXPECT_FALSE(error) << script << ": " << error.value_or("");
    return events.empty() ? wibblo::ScriptEvent{} : events[0];
}

// Phases and keys are read once, into the values the feed hands on.
TEST(InputScript, ReadsEveryPhaseAndKeyName) {
    using engine::KeyCode;
    using engine::TouchPhase;
    const std::vector<std::pair<std::string, TouchPhase>> phases = {{"began", TouchPhase::Began},
                                                                    {"moved", TouchPhase::Moved},
                                                                    {"stationary", TouchPhase::Stationary},
                                                                    {"ended", TouchPhase::Ended},
                                                                    {"canceled", TouchPhase::Canceled}};
    const std::vector<std::pair<std::string, KeyCode>> keys = {{"escape", KeyCode::Escape},
                                                               {"left", KeyCode::LeftArrow},
                                                               {"right", KeyCode::RightArrow},
                                                               {"up", KeyCode::UpArrow},
                                                               {"down", KeyCode::DownArrow}};
    // The raw strings are cut around the name, so each script differs from the others in that one
    // word.
    for (const auto& [name, phase] : phases)
        EXPECT_EQ(FirstEvent(R"({"frame": 1, "type": "touch", "phase": ")" + name + R"(", "x": 1, "y": 2})").phase,
                  phase)
            << name;
    for (const auto& [name, key] : keys)
        EXPECT_EQ(FirstEvent(R"({"frame": 1, "type": "key", "key": ")" + name + R"("})").key, key) << name;
    std::vector<wibblo::ScriptEvent> events;
    // Key names are matched with their letter case, so "Escape" is refused though "escape" is read
    // above. The message is compared whole, so a new key name has to be added here too.
    EXPECT_EQ(wibblo::ParseInputScript(R"({"frame": 1, "type": "key", "key": "Escape"})", events),
              "line 1: key must be escape, left, right, up, down, tab, return or space");
}

TEST(InputScript, NamesTheBadLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\"frame\": 1, \"type\": \"mouse\"}", "line 1: \"mouse\" needs numbers x and y"},
        {"\n{\"frame\": 1, \"type\": \"touch\", \"phase\": \"wiggle\", \"x\": 1, \"y\": 1}", "line 2: touch phase"},
        {"{\"frame\": -1, \"type\": \"key\", \"key\": \"escape\"}", "line 1: \"frame\""},
        {"{oops", "line 1: not valid JSON"},
        {"{\"frame\": 1, \"type\": \"jump\"}", "unknown event type"},
        // Fields of the wrong type.
        {"{\"frame\": \"1\", \"type\": \"key\", \"key\": \"escape\"}", "line 1: \"frame\" must be a whole number"},
        {"{\"frame\": 1, \"type\": 7}", "line 1: \"type\" must be a text"},
        {"{\"frame\": 1, \"type\": \"click\", \"target\": [1]}", "\"target\" must be a text"},
        {"{\"frame\": 1, \"type\": \"mouse\", \"x\": \"1\", \"y\": 2}", "needs numbers x and y"},
        {"{\"frame\": 1, \"type\": \"pause\", \"paused\": 1}", "pause needs \"paused\""},
        // Numbers beyond a sane bound, or beyond what JSON numbers hold.
        {"{\"frame\": 1000000001, \"type\": \"key\", \"key\": \"up\"}", "from 0 to 1000000000"},
        {"{\"frame\": 1e400, \"type\": \"key\", \"key\": \"up\"}",
         "line 1: not valid JSON (column 11: number overflow"},
        {"{\"frame\": 1, \"type\": \"touch\", \"id\": 99999999999999999999, \"phase\": \"began\"}", "touch \"id\""},
        {"{\"frame\": 1, \"type\": \"mouse\", \"x\": 1e300, \"y\": 2}", "within a million pixels"}};
    for (const auto& [text, expected] : cases) {
        std::vector<wibblo::ScriptEvent> events;
        const auto error = wibblo::ParseInputScript(text, events);
        // Stops the test here when a bad script is accepted, since the next line reads the error.
        ASSERT_TRUE(error) << text;
        EXPECT_NE(error->find(expected), std::string::npos) << *error;
    }
}

}  // namespace
