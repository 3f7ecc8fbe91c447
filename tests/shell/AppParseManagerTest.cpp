// The app list: fields in order with the campaign, either line ending, nothing but a header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "shell/AppParseManager.h"

namespace {

using Zelvo::Plus::AppInfo;
using Zelvo::Plus::AppParseManager;

// Feeds tab-separated text to the app list parser and checks the entries and warnings that come
// out. Parse wraps the text in an asset on the stack and returns the list by value, so the result
// outlives both the asset and the parser. The tests share kList, which mixes good lines with an
// empty one and with lines that are too short, and repeat it with other line endings.
std::vector<AppInfo> Parse(const std::string& text) {
    engine::TextAsset asset{"applist", text};
    return AppParseManager(&asset).GetAppList();
}

const std::string kList =
    "id\tname\ticon\tandroid\tios\n"
    "one\tFirst App\ticons/one\thttps://a.example/one?id=1\thttps://i.example/one\n"
    "\n"
    "two\tSecond\ticons/two\t\thttps://i.example/two\textra\tfields\n"
    "short\tonly three\ticons/x\n"
    "four\tFour\ticons/4\thttps://a.example/4?x=1\n"
    "three\tThird\ticons/three\thttps://a.example/three?id=3\thttps://i.example/three";

TEST(AppList, ParsesFieldsInOrderAndAppendsTheCampaign) {
    engine::LogCapture log;
    const auto apps = Parse(kList);
    // Six of the lines after the header are five entries and one empty line. Two entries have
    // fewer than five fields, which leaves one, two and three.
    ASSERT_EQ(apps.size(), 3u);
    EXPECT_EQ(apps[0].id, "one");
    EXPECT_EQ(apps[0].name, "First App");
    EXPECT_EQ(apps[0].icon, "icons/one");
    // The campaign is joined on with an ampersand, which fits an address that already has a query,
    // as this one does. Only aaddres gets it; iaddres stays as written.
    EXPECT_EQ(apps[0].aaddres, "https://a.example/one?id=1&utm_source=rp_wibblo");
    EXPECT_EQ(apps[0].iaddres, "https://i.example/one");
    // What counts is the number of fields, not their content: two tabs in a row make an empty
    // field that still counts towards the five.
    EXPECT_EQ(apps[1].aaddres, "&utm_source=rp_wibblo") << "an empty field 3 is still accepted";
    EXPECT_EQ(apps[1].iaddres, "https://i.example/two") << "fields after the fifth are ignored";
    EXPECT_EQ(apps[2].id, "three") << "the last line needs no line end";
    EXPECT_TRUE(log.Contains("App list line 5: 3 fields, needs 5; skipped: short\tonly three\ticons/x",
                             engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("App list line 6: 4 fields, needs 5", engine::LogLevel::Warning));
}

TEST(AppList, CarriageReturnLineEndsGiveTheSameApps) {
    // Both copies are derived from kList, so the three texts differ in nothing but their line ends
    // and must give equal entries.
    std::string crlf, cr;
    for (char c : kList) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    engine::LogCapture log;
    const auto lf = Parse(kList);
    for (const auto& other : {Parse(crlf), Parse(cr)}) {
        ASSERT_EQ(other.size(), lf.size());
        for (std::size_t i = 0; i < lf.size(); ++i) {
            EXPECT_EQ(other[i].id, lf[i].id);
            EXPECT_EQ(other[i].aaddres, lf[i].aaddres);
            EXPECT_EQ(other[i].iaddres, lf[i].iaddres);
        }
    }
    EXPECT_TRUE(log.Contains("App list line 5: 3 fields")) << "CR LF counts as one line end in messages";
}

TEST(AppList, HeaderOnlyOrNoTextGivesNoApps) {
    EXPECT_TRUE(Parse("id\tname\ticon\tandroid\tios").empty());
    // This line has five fields and would be a valid entry further down, which shows that the
    // header is skipped by position and not recognised by its words.
    EXPECT_TRUE(Parse("one\tFirst\ticons/one\ta?x\ti").empty()) << "line 0 is skipped whatever it holds";
    EXPECT_TRUE(Parse("").empty());
    // Without an asset the parser gives an empty list, the same result as for an empty text.
    EXPECT_TRUE(AppParseManager(nullptr).GetAppList().empty());
}

}  // namespace
