// Font lists: file paths in order, the characters of files fetched later, garbled lines left out.
#include <gtest/gtest.h>

#include "engine/backends/shared/text/FontList.h"

namespace {

// Copies a file's fetched ranges into plain pairs in their listed order, so one EXPECT_EQ can
// check them against a literal and print both on failure.
std::vector<std::pair<char32_t, char32_t>> Ranges(const engine::FontFile& f) {
    std::vector<std::pair<char32_t, char32_t>> out;
    for (const engine::CharRange& r : f.fetched) out.emplace_back(r.first, r.last);
    return out;
}

TEST(FontList, PathsInOrderAndTheCharactersOfFetchedFiles) {
    // The list mixes an empty line, leading spaces, a "\r\n" ending and a last line with no
    // newline. None of them may add an entry or leak into a path.
    const auto files = engine::ParseFontList(
        "noto/NotoSans-Regular.ttf\n\n  noto/NotoSansThai-Regular.ttf e01-e3a e3f 20\r\nwqy/wqy-microhei.ttc "
        "4e00-9fff\n"
        "cjk/NotoSansCJK-JP.otf lang=ja 3041-30ff",
        "/fonts");
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files[0].path, "/fonts/noto/NotoSans-Regular.ttf");
    EXPECT_TRUE(files[0].fetched.empty());
    EXPECT_EQ(files[1].path, "/fonts/noto/NotoSansThai-Regular.ttf");
    // Numbers are hexadecimal: "20" is 0x20, and the lone "e3f" becomes a range whose ends are
    // equal. The order is the written one, unsorted.
    EXPECT_EQ(Ranges(files[1]),
              (std::vector<std::pair<char32_t, char32_t>>{{0xE01, 0xE3A}, {0xE3F, 0xE3F}, {0x20, 0x20}}));
    EXPECT_EQ(files[2].path, "/fonts/wqy/wqy-microhei.ttc");
    EXPECT_EQ(files[2].language, "");
    EXPECT_EQ(files[3].language, "ja");
    EXPECT_EQ(Ranges(files[3]), (std::vector<std::pair<char32_t, char32_t>>{{0x3041, 0x30FF}}));
}

// A line whose characters are garbled is dropped whole, not kept with fewer promises.
TEST(FontList, AFileWithUnreadableCharactersIsLeftOut) {
    // No end, not hex, ends reversed, one past the last code point 10FFFF, and two stray dashes.
    for (const char* bad :
         {"x.ttf e01-", "x.ttf zz", "x.ttf e3a-e01", "x.ttf 110000", "x.ttf -e01", "x.ttf e01--e02"}) {
        const auto files = engine::ParseFontList(std::string("a.ttf\n") + bad + "\nb.ttf", "");
        ASSERT_EQ(files.size(), 2u) << bad;
        EXPECT_EQ(files[0].path, "/a.ttf");
        EXPECT_EQ(files[1].path, "/b.ttf");
    }
}

}  // namespace
