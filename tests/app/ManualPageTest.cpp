// The manual page: the help's introduction as its description, then every option of the table.
#include <gtest/gtest.h>

#include "app/OptionTable.h"

namespace {

TEST(ManualPage, DescribesTheGameThenListsTheOptions) {
    const std::string page = wibblo::ManualPage("9.9");
    EXPECT_EQ(page.rfind(".TH WIBBLO 6 \"\" \"Wibblo 9.9\" \"Games\"\n", 0), 0u) << page;
    const auto description = page.find(".SH DESCRIPTION\nPlays Wibblo in a window");
    const auto options = page.find(".SH OPTIONS\n");
    ASSERT_NE(description, std::string::npos) << page;
    ASSERT_NE(options, std::string::npos) << page;
    EXPECT_LT(description, options);
    EXPECT_EQ(page.substr(options), wibblo::OptionsAsTroff());
    // The usage line is the synopsis, not part of the description.
    EXPECT_EQ(page.find("usage:"), std::string::npos) << page;
}

}  // namespace
