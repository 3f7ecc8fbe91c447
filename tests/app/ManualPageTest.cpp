// The manual page made from the help text: entries, their examples, and text troff must not read.
#include <gtest/gtest.h>

#include "app/ManualPage.h"

namespace {

TEST(ManualPage, TurnsTheHelpIntoEntries) {
    const char* usage = R"(usage: wibblo [options]

Plays it.
.hidden request

Options:
  --input FILE            scripted input, one event
                          a line:
                            {"frame": 12, "x": -1}   (a \ too)
                          and more
  --help                  this text
)";
    const std::string page = wibblo::ManualPage(usage, "9.9");
    EXPECT_EQ(page.rfind(".TH WIBBLO 6 \"\" \"Wibblo 9.9\"", 0), 0u) << page;
    for (const char* expected :
         {"\nPlays it.\n\\&.hidden request\n.SH OPTIONS\n",
          "\n.TP\n.B \\-\\-input FILE\nscripted input, one event\na line:\n.nf\n",
          "\n  {\"frame\": 12, \"x\": \\-1}   (a \\e too)\n.fi\nand more\n", "\n.TP\n.B \\-\\-help\nthis text\n"})
        EXPECT_NE(page.find(expected), std::string::npos) << expected << "\nin:\n" << page;
}

}  // namespace
