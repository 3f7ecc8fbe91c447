// QueryArguments: a page's query as the command line: flags, values, other keys and bad values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "app/QueryArguments.h"

namespace {

// The query's arguments through the command-line parser, as the web build runs them.
wibblo::Options OptionsOf(const std::string& query) {
    const wibblo::QueryArguments q = wibblo::ArgumentsFromQuery(query);
    // The parser gets the program name first, as main would, so the query's arguments start at
    // index 1.
    std::vector<const char*> argv = {"wibblo"};
    // These pointers borrow the strings in q.arguments, so q has to stay alive and unchanged until
    // the parse is done.
    for (const std::string& a : q.arguments) argv.push_back(a.c_str());
    wibblo::Options o;
    const auto error = wibblo::ParseOptions(static_cast<int>(argv.size()), argv.data(), o);
    EXPECT_FALSE(error) << query << ": " << error.value_or("");
    return o;
}

TEST(QueryArguments, GiveTheSameOptionsAsTheCommandLine) {
    const wibblo::Options o = OptionsOf("?seed=7&fixed=1&autoplay=1&games=3&verbose=1&chain=100");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.chain, 100);
    EXPECT_TRUE(o.fixedFrames);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.games, 3);
    EXPECT_TRUE(o.verbose);
    // The query names no frames, and the option stays unset instead of taking a number.
    EXPECT_FALSE(o.frames);
}

TEST(QueryArguments, FlagsAreOnUnlessTurnedOff) {
    // A bare key, an empty value and "yes" all turn the flag on; "OFF" shows that case does not
    // matter. The empty query leaves the flag at its default, off.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"autoplay", true},    {"autoplay=", true},       {"autoplay=1", true},    {"autoplay=yes", true},
        {"autoplay=0", false}, {"autoplay=false", false}, {"autoplay=OFF", false}, {"", false}};
    for (const auto& [query, on] : cases) EXPECT_EQ(OptionsOf(query).autoplay, on) << query;
}

TEST(QueryArguments, SkipOtherKeysAndDecodeValues) {
    // Keys are decoded before they are matched: fr%61mes becomes frames and %31%32 becomes 12. The
    // empty piece between the two ampersands is in neither list, and everything from # on is
    // dropped.
    const wibblo::QueryArguments q = wibblo::ArgumentsFromQuery("utm_source=x&&fr%61mes=%31%32&seed=4#games=9");
    EXPECT_EQ(q.arguments, (std::vector<std::string>{"--frames", "12", "--seed", "4"}));
    EXPECT_EQ(q.ignored, (std::vector<std::string>{"utm_source"}));
}

TEST(QueryArguments, BadValuesReachTheParserAsErrors) {
    // An empty value is an error for games, though it switches a flag on. The last query ends in
    // an incomplete percent escape.
    for (const char* query : {"seed=abc", "games=", "frames=-1", "seed=1%2"}) {
        const wibblo::QueryArguments q = wibblo::ArgumentsFromQuery(query);
        std::vector<const char*> argv = {"wibblo"};
        for (const std::string& a : q.arguments) argv.push_back(a.c_str());
        wibblo::Options o;
        EXPECT_TRUE(wibblo::ParseOptions(static_cast<int>(argv.size()), argv.data(), o)) << query;
    }
}

}  // namespace
