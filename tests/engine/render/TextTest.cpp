/*
 * Checks text rendering from string to pixels: the font found for a script, joined letters, the
 * order of mixed-direction runs, wrapping, and the cache of finished pictures. Most tests render
 * through one helper and judge the texture by its size, its inked pixels and the count of missing
 * glyphs, while run order is checked directly on decoded text. The font search folders are shared
 * by the whole program, so the fixture resets them after each test. Some results depend on fonts
 * installed on the machine, and those tests look for the font file first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "engine/render/backends/text/TextRasterizer.h"
#include "engine/render/backends/text/TextScript.h"

namespace {

using engine::FontStyle;
using engine::TextAnchor;

// Sample fonts are named relative to this folder, so "../wqy/" reaches its sibling.
const std::filesystem::path kNoto = "/usr/share/fonts/truetype/noto";

// `wrap` is the line width in pixels, and 0 means no wrapping.
engine::TextPicture Render(const std::string& text, int px = 24, int wrap = 0) {
    return engine::RenderText(text, px, FontStyle::Normal, TextAnchor::UpperLeft, wrap);
}

// Starts at byte 3 and steps by 4 to read each pixel's alpha. Only values above 128 count, which
// leaves out faint edges.
int Inked(const engine::Texture2D& t) {
    int n = 0;
    for (std::size_t i = 3; i < t.pixels().size(); i += 4) n += t.pixels()[i] > 128 ? 1 : 0;
    return n;
}

// The reset sits in the destructor so that it also runs when a test stops early on a failed
// assertion.
class TextTest : public ::testing::Test {
public:
    ~TextTest() override { engine::ResetFontSearchDirs(); }
};

// Every script of the game's languages finds a font with its letters.
TEST_F(TextTest, EachScriptIsDrawnWithARealFont) {
    struct Sample {
        const char* text;
        const char* font;  // the font Debian installs for it
    };
    const Sample samples[] = {
        {"Best score", "NotoSans-Regular.ttf"},       {"Лучший счёт", "NotoSans-Regular.ttf"},
        {"أفضل نتيجة 12", "NotoSansArabic-Regular.ttf"}, {"सर्वश्रेष्ठ स्कोर", "NotoSansDevanagari-Regular.ttf"},
        {"সেরা স্কোর", "NotoSansBengali-Regular.ttf"},    {"சிறந்த மதிப்பெண்", "NotoSansTamil-Regular.ttf"},
        {"คะแนนสูงสุด", "NotoSansThai-Regular.ttf"},       {"最高分 12", "../wqy/wqy-microhei.ttc"},
        {"ベストスコア", "../wqy/wqy-microhei.ttc"},        {"최고 점수", "../wqy/wqy-microhei.ttc"},
    };
    for (const Sample& s : samples) {
        // A missing font fails the test, but the remaining scripts are still tried.
        if (!std::filesystem::exists(kNoto / s.font)) {
            ADD_FAILURE() << "font not installed: " << s.font << " (./run installs the font packages)";
            continue;
        }
        const engine::TextPicture picture = Render(s.text);
        // No missing glyphs means no letter fell back to a box; the ink and height checks then
        // rule out a blank or flat picture.
        EXPECT_EQ(picture.missingGlyphs, 0) << s.text;
        EXPECT_GT(Inked(*picture.texture), 30) << s.text;
        EXPECT_GT(picture.texture->height(), 20) << s.text;
    }
}

// Arabic letters join when shaped: a joined word is narrower than its letters drawn alone.
TEST_F(TextTest, ArabicIsShapedIntoJoinedForms) {
    // Skipping hides nothing, as the test above already fails when this font is absent.
    if (!std::filesystem::exists(kNoto / "NotoSansArabic-Regular.ttf")) GTEST_SKIP() << "no Arabic font";
    const int alone = Render("ب").texture->width();
    const int joined = Render("ببب").texture->width();
    // Unjoined, the word would be about three lone letters wide. If one letter is 20 pixels wide,
    // the word may take at most 55.
    EXPECT_LT(joined, 3 * alone - 4);
}

TEST_F(TextTest, RunsAreOrderedForTheirDirection) {
    using engine::DecodeUtf8;
    using engine::EncodeUtf8;
    struct Case {
        const char* line;
        std::vector<std::string> runs;  // screen order, left to right
        std::vector<bool> rtl;
    };
    // In a right-to-left line the number is read last and so stands leftmost. In the third case
    // the line runs left to right, yet the 5 follows Arabic and is placed to the left of it. Each
    // run's own text stays in reading order, with the flag giving its direction. Digits after
    // Chinese do not start a new run.
    const Case cases[] = {
        {"Score: 12", {"Score: 12"}, {false}},
        {"النتيجة: 12", {"12", "النتيجة: "}, {false, true}},
        {"Hi مرحبا 5", {"Hi ", "5", "مرحبا "}, {false, false, true}},
        {"分数 12", {"分数 12"}, {false}},
    };
    for (const Case& c : cases) {
        const std::u32string line = DecodeUtf8(c.line);
        const auto runs = engine::VisualRuns(line, engine::ParagraphIsRightToLeft(line));
        // The counts must match before the loop, which indexes the expected lists by the actual
        // runs.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.line;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(EncodeUtf8(runs[i].text), c.runs[i]) << c.line;
            EXPECT_EQ(runs[i].rightToLeft, c.rtl[i]) << c.line;
        }
    }
    EXPECT_EQ(engine::VisualRuns(DecodeUtf8("Hi مرحبا 5"), false)[2].script, engine::Script::Arabic);
}

// No font at all: boxes stand for the letters, nothing crashes; a script without its own font
// borrows another font that has its letters.
TEST_F(TextTest, MissingFontsFallBackAndNeverCrash) {
    const auto empty = render_test::FreshDir("nofonts");
    engine::SetFontSearchDirs({empty.string()});
    const engine::TextPicture boxes = Render("Hi مرحبا\n你好 \xff");
    // Two Latin letters, five Arabic, two Chinese, and one for the invalid byte, which counts as a
    // single character. Spaces and the line break are not counted.
    EXPECT_EQ(boxes.missingGlyphs, 2 + 5 + 2 + 1);
    EXPECT_GT(Inked(*boxes.texture), 20);
    EXPECT_GT(boxes.texture->height(), Render("Hi").texture->height());  // two lines

    const auto dejavu = std::filesystem::path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (std::filesystem::exists(dejavu)) {
        std::filesystem::copy_file(dejavu, empty / "DejaVuSans.ttf");
        engine::SetFontSearchDirs({empty.string()});
        // DejaVu stands in for the missing Arabic font; its Chinese stays boxed.
        EXPECT_EQ(Render("مرحبا").missingGlyphs, 0);
        EXPECT_EQ(Render("你好").missingGlyphs, 2);
    }
    // The search still names this folder until the fixture's destructor resets it.
    std::filesystem::remove_all(empty);
}

TEST_F(TextTest, WrapsBetweenWordsAndCjkCharacters) {
    const int line = Render("one").texture->height();
    const int width = Render("one two").texture->width();
    // The limit leaves two pixels of slack around "one two", so "three" has to move to a second
    // line.
    EXPECT_EQ(Render("one two three", 24, width + 2).texture->height(), 2 * line);
    EXPECT_EQ(Render("one two three", 24, 0).texture->height(), line);
    const int cjk = Render("你好").texture->width();
    // Six characters at two a line need three lines. The height is measured against a Chinese
    // character, since its font may have another line height than the Latin one.
    EXPECT_GE(Render("你好你好你好", 24, cjk + 2).texture->height(), 3 * Render("你").texture->height());
    // A word wider than the line stays whole.
    EXPECT_EQ(Render("unbreakable", 24, 10).texture->height(), line);
}

TEST_F(TextTest, SteadyTextIsRenderedOnce) {
    const auto first = Render("Score 7").texture;
    const std::size_t cached = engine::CachedTextCount();
    // This compares pointers, so the very same texture must come back, not just an equal picture.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Render("Score 7").texture, first);
    EXPECT_EQ(engine::CachedTextCount(), cached);
    EXPECT_NE(Render("Score 8").texture, first);
    // The cache stays bounded.
    for (int i = 0; i < 2000; ++i) Render("n" + std::to_string(i), 10);
    // The loop rendered 2000 different texts, so entries must have been dropped to stay within
    // 600.
    EXPECT_LE(engine::CachedTextCount(), 600u);
}

}  // namespace
