#include <gtest/gtest.h>

#include <vector>

#include "app/InputScript.h"
#include "app/Options.h"

namespace {

TEST(CommandLine, ParsesTheOptions) {
    const char* argv[] = {"wibblo",  "--headless",         "--autoplay", "--games", "3",      "--seed",
                          "42",      "--screenshot-every", "10",         "shots",   "--size", "360x640",
                          "--quiet", "--verbose",  "--pixel-ratio", "2.625"};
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
    const std::vector<std::vector<const char*>> cases = {{"wibblo", "--frames"},          {"wibblo", "--frames", "-3"},
                                                         {"wibblo", "--frames", "12x"},   {"wibblo", "--size", "10x10"},
                                                         {"wibblo", "--renderer", "gpu"}, {"wibblo", "--nope"},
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
                                                         // A game that never ends needs a bound.
                                                         {"wibblo", "--headless", "--chain", "10"}};
    for (const auto& argv : cases) {
        wibblo::Options o;
        EXPECT_TRUE(wibblo::ParseOptions(static_cast<int>(argv.size()), argv.data(), o)) << argv.back();
    }
}

// With no display a window's run becomes a demo, which must end even with a chain that never does.
TEST(CommandLine, TheDemoOfALongChainEnds) {
    wibblo::Options o;
    o.chain = 500;
    wibblo::MakeDemo(o);
    EXPECT_TRUE(o.headless && o.autoplay);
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
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].frame, 12);
    EXPECT_EQ(events[1].type, wibblo::ScriptEvent::Type::Touch);
    EXPECT_EQ(events[1].phase, "began");
    EXPECT_EQ(events[2].target, "StartButton");
    EXPECT_TRUE(events[4].paused);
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
        {"{\"frame\": 1e400, \"type\": \"key\", \"key\": \"up\"}", "line 1: not valid JSON (column 11: number overflow"},
        {"{\"frame\": 1, \"type\": \"touch\", \"id\": 99999999999999999999, \"phase\": \"began\"}", "touch \"id\""},
        {"{\"frame\": 1, \"type\": \"mouse\", \"x\": 1e300, \"y\": 2}", "within a million pixels"}};
    for (const auto& [text, expected] : cases) {
        std::vector<wibblo::ScriptEvent> events;
        const auto error = wibblo::ParseInputScript(text, events);
        ASSERT_TRUE(error) << text;
        EXPECT_NE(error->find(expected), std::string::npos) << *error;
    }
}

}  // namespace
