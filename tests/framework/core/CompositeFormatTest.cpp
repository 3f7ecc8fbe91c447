// Composite format: placeholders, escaped braces, bad text, and arguments in their shortest form.
#include "framework/core/CompositeFormat.h"

#include <gtest/gtest.h>

#include <vector>

namespace VeyraEngine::Utils {
namespace {

// Formats a table of strings with the same two arguments and compares both the text and the
// reported fault, then checks how single values turn into text.
TEST(CompositeFormat, PlaceholdersBracesAndBadText) {
    const std::vector<std::string> args{"one", "two"};
    struct Case {
        const char* format;
        const char* expected;
        // Empty when the format is good. With several bad placeholders the first one is reported:
        // "{-1} {7}" names "{-1}" and says nothing of "{7}".
        const char* fault;
    };
    const Case cases[] = {
        {"{0} and {1}", "one and two", ""},
        {"{1}{1}{0}", "twotwoone", ""},
        {"{{0}} is {0}", "{0} is one", ""},
        {"{0,5} {1,-3} {0:F2}", "one two one", ""},
        {"{2} stays", "{2} stays", "\"{2}\" has no argument (2 given)"},
        {"{x} {0", "{x} {0", "\"{x}\" is not a placeholder"},
        {"Score {0", "Score {0", "\"{0\" is not a placeholder"},
        {"{-1} {7}", "{-1} {7}", "\"{-1}\" is not a placeholder"},
        {"end {", "end {", "\"{\" is not a placeholder"},
        {"}} and }", "} and }", "a lone \"}\""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Starts non-empty so that a good format has to clear it; if the call left it alone, the
        // cases expecting "" would fail.
        std::string fault = "stale";
        EXPECT_EQ(CompositeFormat(c.format, args, &fault), c.expected) << c.format;
        EXPECT_EQ(fault, c.fault) << c.format;
    }
}

TEST(CompositeFormat, ArgumentsReadBackInTheirShortestForm) {
    EXPECT_EQ(FormatArgument(10.0f), "10");
    EXPECT_EQ(FormatArgument(2.5f), "2.5");
    // 0.1f is not exactly a tenth, so printing its digits in full would give a longer text than
    // the shortest one expected here.
    EXPECT_EQ(FormatArgument(0.1f), "0.1");
    EXPECT_EQ(FormatArgument(-42), "-42");
    EXPECT_EQ(FormatArgument(true), "True");
    EXPECT_EQ(FormatArgument("text"), "text");
}

}  // namespace
}  // namespace VeyraEngine::Utils
