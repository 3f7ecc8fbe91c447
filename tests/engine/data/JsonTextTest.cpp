// JSON read with the game's rules: the nesting limit and where each error is placed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/data/JsonText.h"

namespace engine {
namespace {

std::string Nested(int levels, const std::string& inside = "1") {
    return std::string(static_cast<std::size_t>(levels), '[') + inside +
           std::string(static_cast<std::size_t>(levels), ']');
}

TEST(JsonText, NestingLimitAndErrorPlaces) {
    const std::string deep = "nested deeper than 128 levels";
    struct Case {
        std::string text;
        std::string error;  // what the error says (its end, where the place is the library's); empty: parses
    };
    const Case cases[] = {
        {Nested(kMaxJsonDepth), ""},
        {"{\"a\": \"" + std::string(300, '[') + "\"}", ""},  // brackets in a text do not nest
        {Nested(kMaxJsonDepth + 1), "line 1, column 129: " + deep},
        {"{\n \"a\": " + Nested(kMaxJsonDepth), "line 2, column 134: " + deep},
        // The first fault is named: a syntax error before the nesting, or the nesting before one.
        {"[1,]" + Nested(200), ": syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal"},
        {Nested(200, "1,]"), "line 1, column 129: " + deep},
        {"{\"a\" [", ": syntax error while parsing object separator - unexpected '['; expected ':'"},
        {"[1e999]", "line 1, column 2: number overflow parsing '1e999'"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = 5;
        const auto error = ParseJson(c.text, doc);
        if (c.error.empty()) EXPECT_FALSE(error) << *error;
        else EXPECT_TRUE(error && error->starts_with("line ") && error->ends_with(c.error)) << error.value_or("parsed");
        EXPECT_EQ(doc.is_null(), error.has_value()) << "a failed parse leaves null";
    }
}

TEST(JsonText, EntriesKeepEveryKeyAndTheSameLimit) {
    JsonEntries entries;
    EXPECT_FALSE(ParseJsonEntries(R"({"a": 1, "b": {"c": [2]}, "a": 3})", entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].first, "b");
    EXPECT_EQ(entries[1].second, nlohmann::json::parse(R"({"c": [2]})"));
    EXPECT_EQ(entries[2].second, 3);

    EXPECT_FALSE(ParseJsonEntries("{\"a\": " + Nested(kMaxJsonDepth - 1) + "}", entries));
    EXPECT_EQ(ParseJsonEntries("{\"a\": " + Nested(kMaxJsonDepth) + "}", entries).value_or(""),
              "line 1, column 134: nested deeper than 128 levels");
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(ParseJsonEntries(Nested(300), entries).value_or(""), "line 1, column 129: nested deeper than 128 levels");
    EXPECT_EQ(ParseJsonEntries("[1]", entries).value_or(""), "not an object of entries");
}

}  // namespace
}  // namespace engine
