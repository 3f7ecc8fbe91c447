// Text layout and drawing: a font for every script, shaping, direction, line breaks, fitting sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backends/shared/text/TextLayout.h"
#include "engine/backends/shared/text/TextRasterizer.h"
#include "engine/backends/shared/text/TextScript.h"
#include "engine/core/Debug.h"
#include "engine/render/TextLanguage.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TextMeasure.h"

namespace {

using engine::FontStyle;
using engine::TextAnchor;

const std::filesystem::path kNoto = "/usr/share/fonts/truetype/noto";
const std::filesystem::path kWqy = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

engine::TextPicture Render(const std::string& text, int px = 24, int wrap = 0, FontStyle style = FontStyle::Normal) {
    return engine::RenderText(text, px, style, TextAnchor::UpperLeft, wrap);
}

int Inked(const engine::Texture2D& t) {
    int n = 0;
    for (std::size_t i = 3; i < t.pixels().size(); i += 4) n += t.pixels()[i] > 128 ? 1 : 0;
    return n;
}

// The text of each laid-out line (runs joined in screen order).
std::vector<std::string> Lines(const std::string& text, int wrap, const std::string& language = "") {
    std::vector<std::string> out;
    for (const engine::LaidLine& line : engine::LayOutText(text, 24, FontStyle::Normal, wrap, language).lines) {
        std::string joined;
        for (const engine::LaidRun& run : line.runs) joined += run.utf8;
        out.push_back(joined);
    }
    return out;
}

class TextTest : public ::testing::Test {
public:
    ~TextTest() override {
        engine::UseSystemFonts();
        engine::SetTextLanguage("");
    }
    static bool Installed(const std::filesystem::path& font) {
        if (std::filesystem::exists(font)) return true;
        ADD_FAILURE() << "font not installed: " << font << " (./run installs the font packages)";
        return false;
    }
};

// Every language's script, mixed with digits and Latin letters, is drawn from the system's fonts
// with no box: a character its run's font lacks comes from the next font that has it.
TEST_F(TextTest, EveryScriptAndItsDigitsFindAFont) {
    const char* samples[] = {"Best score 12",    "Лучший счёт 12",   "أفضل نتيجة 12",    "सर्वश्रेष्ठ स्कोर 12",
                             "সেরা স্কোর ১২ 12",  "சிறந்த மதிப்பெண் 12", "คะแนนสูงสุด 12",     "最高分 12",
                             "ベストスコア：12", "최고 점수 12",     "Điểm cao nhất 12", "Rekord 12 ⟶ Wibblo"};
    for (const char* text : samples) {
        const engine::TextPicture picture = Render(text);
        EXPECT_EQ(picture.missingGlyphs, 0) << text;
        EXPECT_GT(Inked(*picture.texture), 30) << text;
    }
}

// An explicit list of files replaces the system's fonts: only their characters are drawn, each
// from the first file that has it, the bold file for bold text.
TEST_F(TextTest, GivenFontFilesAreTheOnlyFonts) {
    if (!Installed(kNoto / "NotoSans-Regular.ttf") || !Installed(kNoto / "NotoSansThai-Regular.ttf")) return;
    engine::UseFontFiles({{(kNoto / "NotoSans-Regular.ttf").string()}});
    EXPECT_EQ(Render("คะแนน 12").missingGlyphs, 5);  // the Thai letters; the digits are there
    EXPECT_EQ(Render("Score 12").missingGlyphs, 0);

    engine::UseFontFiles({{(kNoto / "NotoSansThai-Regular.ttf").string()},
                          {(kNoto / "NotoSans-Regular.ttf").string()},
                          {(kNoto / "NotoSans-Bold.ttf").string()}});
    EXPECT_EQ(Render("คะแนน 12").missingGlyphs, 0);
    const int regular = Render("Wibblo", 40).texture->width();
    const int bold = Render("Wibblo", 40, 0, FontStyle::Bold).texture->width();
    EXPECT_GT(bold, regular);

    engine::UseFontFiles({{"/no/such/font.ttf"}});  // unreadable: no font at all, boxes, no crash
    const engine::TextPicture boxes = Render("Hi مرحبا\n你好 \xff");
    EXPECT_EQ(boxes.missingGlyphs, 2 + 5 + 2 + 1);
    EXPECT_GT(Inked(*boxes.texture), 20);
    EXPECT_GT(boxes.texture->height(), Render("Hi").texture->height());  // two lines
}

// Boxes are explained once per language and script, with the package whose fonts draw them;
// a size or text of its own draws again without saying it twice.
TEST_F(TextTest, AScriptNoFontHasIsSaidOncePerLanguage) {
    if (!Installed(kNoto / "NotoSans-Regular.ttf")) return;
    engine::UseFontFiles({{(kNoto / "NotoSans-Regular.ttf").string()}});
    engine::LogCapture log;
    engine::SetTextLanguage("th");
    Render("คะแนน 12");
    Render("สูงสุด", 30);
    Render("Score 12");
    engine::SetTextLanguage("ja");
    Render("ベスト 最高");
    std::vector<std::string> said;
    for (const engine::LogEntry& e : log.entries())
        if (e.message.starts_with("Text drawing: no font")) said.push_back(e.message);
    EXPECT_EQ(said,
              (std::vector<std::string>{
                  "Text drawing: no font has the Thai letters of the \"th\" texts, drawn as boxes; the fonts of "
                  "fonts-noto-core draw them",
                  "Text drawing: no font has the Katakana letters of the \"ja\" texts, drawn as boxes; the fonts of "
                  "fonts-wqy-microhei draw them",
                  "Text drawing: no font has the Han letters of the \"ja\" texts, drawn as boxes; the fonts of "
                  "fonts-wqy-microhei draw them"}));
}

// A font file that claims tables past its end, or is bigger than any font, is refused before
// the font library opens it, with the file and the reason said once: its texts get boxes.
TEST_F(TextTest, ADamagedOrHugeFontFileIsRefusedWithTheReason) {
    if (!Installed(kNoto / "NotoSans-Regular.ttf")) return;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "wibblo-bad-fonts";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string claims = (folder / "claims.ttf").string(), huge = (folder / "huge.ttf").string();
    std::filesystem::copy_file(kNoto / "NotoSans-Regular.ttf", claims);
    {  // the first table's length (directory at 12, 16 bytes a record, length last) made 2 GB
        std::fstream f(claims, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(12 + 12);
        f.write("\x7f\xff\xff\xff", 4);
    }
    std::filesystem::copy_file(kNoto / "NotoSans-Regular.ttf", huge);
    std::filesystem::resize_file(huge, (64u << 20) + 1);
    const std::pair<std::string, std::string> cases[] = {
        {claims, "Font file " + claims + " is not used: its table "},
        {huge, "Font file " + huge + " is not used: 67108865 bytes, more than the 64 MB a font may be"},
    };
    for (const auto& [file, said] : cases) {
        engine::LogCapture log;
        engine::UseFontFiles({{file}});
        EXPECT_EQ(Render("Score").missingGlyphs, 5) << file;
        int times = 0;
        for (const engine::LogEntry& e : log.entries()) times += e.message.starts_with(said) ? 1 : 0;
        EXPECT_EQ(times, 1) << said;
    }
    std::filesystem::remove_all(folder);
}

// A file that comes later is asked for once, by the first text that needs one of its letters
// (and never by a text the other files draw); once fetched, the texts are drawn again with it.
TEST_F(TextTest, AFetchedFontIsAskedForOnceAndDrawsOnceItArrives) {
    if (!Installed(kNoto / "NotoSans-Regular.ttf") || !Installed(kNoto / "NotoSansThai-Regular.ttf")) return;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "wibblo-fetched-font";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string thai = (folder / "NotoSansThai-Regular.ttf").string();
    std::vector<std::string> asked;
    engine::OnFontFileWanted([&](const std::string& path) { asked.push_back(path); });
    engine::UseFontFiles({{(kNoto / "NotoSans-Regular.ttf").string()}, {thai, 0, {{0x0E01, 0x0E5B}}}});

    EXPECT_EQ(Render("Score 12").missingGlyphs, 0);
    EXPECT_TRUE(asked.empty()) << "a Latin text fetches nothing";
    EXPECT_FALSE(engine::FontFilesPending());
    EXPECT_EQ(Render("คะแนน 12").missingGlyphs, 5);
    EXPECT_EQ(Render("สูงสุด").missingGlyphs, 6);
    EXPECT_EQ(asked, std::vector<std::string>{thai});
    EXPECT_TRUE(engine::FontFilesPending());

    std::filesystem::copy_file(kNoto / "NotoSansThai-Regular.ttf", thai);
    engine::FontFileFetched(thai);
    EXPECT_FALSE(engine::FontFilesPending());
    EXPECT_EQ(Render("คะแนน 12").missingGlyphs, 0);
    EXPECT_EQ(asked.size(), 1u);

    // A fetch that failed leaves boxes and is not asked for again on every frame.
    const std::string lost = (folder / "lost.ttf").string();
    engine::UseFontFiles({{(kNoto / "NotoSans-Regular.ttf").string()}, {lost, 0, {{0x0E01, 0x0E5B}}}});
    EXPECT_EQ(Render("คะแนน").missingGlyphs, 5);
    engine::FontFileFetched(lost);
    EXPECT_EQ(Render("คะแนน").missingGlyphs, 5);
    EXPECT_EQ(asked, (std::vector<std::string>{thai, lost}));
    EXPECT_FALSE(engine::FontFilesPending());
    engine::OnFontFileWanted(nullptr);
    std::filesystem::remove_all(folder);
}

// Arabic letters join when shaped: a joined word is narrower than its letters drawn alone.
TEST_F(TextTest, ArabicIsShapedIntoJoinedForms) {
    const int alone = Render("ب").texture->width();
    const int joined = Render("ببب").texture->width();
    EXPECT_LT(joined, 3 * alone - 4);
}

TEST_F(TextTest, RunsAreOrderedForTheirDirection) {
    struct Case {
        const char* line;
        std::vector<std::string> runs;  // screen order, left to right
        std::vector<bool> rtl;
    };
    const Case cases[] = {
        {"Score: 12", {"Score: 12"}, {false}},
        {"النتيجة: 12", {"12", "النتيجة: "}, {false, true}},
        {"Hi مرحبا 5", {"Hi ", "5", "مرحبا "}, {false, false, true}},  // the 5 follows the Arabic: an Arabic number
        {"مرحبا Wibblo!", {"!", "Wibblo", "مرحبا "}, {true, false, true}},
    };
    for (const Case& c : cases) {
        const std::u16string text = engine::ToUtf16(c.line);
        const engine::BidiParagraph paragraph(text);
        const auto runs = paragraph.VisualRuns(0, text.size());
        ASSERT_EQ(runs.size(), c.runs.size()) << c.line;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(engine::ToUtf8(text.substr(runs[i].start, runs[i].end - runs[i].start)), c.runs[i]) << c.line;
            EXPECT_EQ(runs[i].rightToLeft, c.rtl[i]) << c.line;
        }
    }
}

// Lines break where the Unicode rules allow: between Thai words (found by a dictionary, Thai has
// no spaces), between CJK characters but never before closing punctuation, after spaces; a word
// wider than the line is cut between its letters.
TEST_F(TextTest, LinesBreakByTheUnicodeRules) {
    const int thai = Render("แตะ").texture->width();
    EXPECT_EQ(Lines("แตะเพื่อเริ่ม", thai + 2, "th"), (std::vector<std::string>{"แตะ", "เพื่อ", "เริ่ม"}));

    const int two = Render("你好").texture->width();
    // "！" may not start a line: it takes the character before it along; so do "。" and "ー".
    EXPECT_EQ(Lines("你好你好！", two + 2, "zh"), (std::vector<std::string>{"你好", "你", "好！"}));
    EXPECT_EQ(Lines("ゲームを始めるよ。", Render("ゲー").texture->width() + 2, "ja"),
              (std::vector<std::string>{"ゲー", "ムを", "始め", "る", "よ。"}));

    const int words = Render("one two").texture->width();
    EXPECT_EQ(Lines("one two three", words + 2), (std::vector<std::string>{"one two", "three"}));
    EXPECT_EQ(Lines("one two three", 0), (std::vector<std::string>{"one two three"}));

    const engine::TextLayout cut = engine::LayOutText("unbreakable", 24, FontStyle::Normal, 40, "");
    EXPECT_GT(cut.lines.size(), 2u);
    EXPECT_GT(cut.brokenWords, 0);
    for (const auto& line : cut.lines) EXPECT_LE(line.width, 40);
    EXPECT_EQ(engine::LayOutText("fits fine", 24, FontStyle::Normal, 400, "").brokenWords, 0);
}

// A text that fits keeps its size; a long word shrinks until it fits whole, never below the
// smallest size asked for.
TEST_F(TextTest, FittingSizeShrinksLongWordsUntilTheyFit) {
    EXPECT_EQ(engine::FittingFontSize("News", 28, 16, FontStyle::Normal, {150, 64}), 28);
    const std::string tamil = "பின்தொடர்";  // "Follow": one word, wider than the button at 28 px
    ASSERT_GT(Render(tamil, 28, 150).brokenWords, 0);
    const int fitted = engine::FittingFontSize(tamil, 28, 16, FontStyle::Normal, {150, 64});
    EXPECT_LT(fitted, 28);
    EXPECT_GE(fitted, 16);
    const engine::TextPicture picture = Render(tamil, fitted, 150);
    EXPECT_EQ(picture.brokenWords, 0);
    EXPECT_LE(picture.texture->width(), 150);
    const engine::TextPicture bigger = Render(tamil, fitted + 1, 150);
    EXPECT_TRUE(bigger.brokenWords > 0 || bigger.texture->width() > 150) << "the largest size that fits";
    EXPECT_EQ(engine::FittingFontSize(tamil, 28, 20, FontStyle::Normal, {40, 64}), 20) << "no size fits: the smallest";

    // Japanese may break between any two kana, but a label does not leave one alone on a line.
    const std::string website = "ウェブサイト";
    ASSERT_TRUE(Render(website, 28, 150).orphan);
    EXPECT_FALSE(Render(website, engine::FittingFontSize(website, 28, 16, FontStyle::Normal, {150, 64}), 150).orphan);
}

TEST_F(TextTest, SteadyTextIsRenderedOnce) {
    const auto first = Render("Score 7").texture;
    const std::size_t cached = engine::CachedTextCount();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Render("Score 7").texture, first);
    EXPECT_EQ(engine::CachedTextCount(), cached);
    EXPECT_NE(Render("Score 8").texture, first);
    // The language is part of the key: its rules and fonts may draw the same text differently.
    engine::SetTextLanguage("ja");
    EXPECT_NE(Render("Score 7").texture, first);
    // The cache stays bounded.
    for (int i = 0; i < 2000; ++i) Render('n' + std::to_string(i), 10);
    EXPECT_LE(engine::CachedTextCount(), 600u);
}

// The inked box of a picture: alpha above a faint edge's.
engine::Rect InkOf(const engine::Texture2D& t) {
    int left = t.width(), right = -1, top = t.height(), bottom = -1;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (t.pixels()[(static_cast<std::size_t>(y) * t.width() + x) * 4 + 3] > 24) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
            static_cast<float>(bottom - top + 1)};
}

// Layout measures what the picture will be without keeping one (a run without pictures makes
// none): its lines' box, cut lines, baseline and pitch, flags, and the ink the picture shows, in
// any script and alignment (Arabic and Thai ink beyond their line boxes; a made-up bold is wider).
TEST_F(TextTest, MeasuringGivesWhatThePictureShowsWithoutKeepingIt) {
    if (!Installed(kNoto)) return;
    struct Case {
        std::string text;
        int pixels, wrap;
        FontStyle style;
        TextAnchor alignment;
    };
    const Case cases[] = {{"Best 12", 24, 0, FontStyle::Normal, TextAnchor::UpperLeft},
                          {"a longer line that wraps at the box", 20, 90, FontStyle::Bold, TextAnchor::MiddleCenter},
                          {"பின்தொடர்", 28, 150, FontStyle::Normal, TextAnchor::LowerRight},
                          {"ウェブサイト", 28, 150, FontStyle::Bold, TextAnchor::MiddleCenter},
                          {"أفضل نتيجة 12", 26, 0, FontStyle::Normal, TextAnchor::MiddleRight},
                          {"คะแนนที่ดีที่สุด\nผู้เล่น", 22, 0, FontStyle::Normal, TextAnchor::UpperCenter},
                          {"line one\nline two \xff", 18, 0, FontStyle::Italic, TextAnchor::UpperLeft}};
    for (const Case& c : cases) {
        const std::size_t pictures = engine::CachedTextCount();
        const engine::TextMeasure m = engine::MeasureTextPicture(c.text, c.pixels, c.style, c.alignment, c.wrap);
        EXPECT_EQ(engine::CachedTextCount(), pictures) << c.text << ": measured, not drawn";
        const engine::TextPicture p = engine::RenderText(c.text, c.pixels, c.style, c.alignment, c.wrap);
        EXPECT_EQ(m.lines, p.lines) << c.text;
        EXPECT_EQ(m.texts, p.texts) << c.text;
        EXPECT_EQ(m.baseline, p.baseline) << c.text;
        EXPECT_EQ(m.pitch, p.pitch) << c.text;
        EXPECT_EQ(m.brokenWords, p.brokenWords) << c.text;
        EXPECT_EQ(m.orphan, p.orphan) << c.text;
        EXPECT_EQ(m.missingGlyphs, p.missingGlyphs) << c.text;
        EXPECT_EQ(m.ink, InkOf(*p.texture)) << c.text << ": the measure's ink is the picture's";
        EXPECT_GT(m.ink.width, 0) << c.text;
    }
}

}  // namespace
