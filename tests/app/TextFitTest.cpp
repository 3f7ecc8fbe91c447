// Every screen in every language, drawn with the system's fonts: each text's ink stays inside its
// box and on the screen, no character is drawn as a box, and no word is cut for want of room;
// lines break where their script allows and labels side by side share a baseline.
// Also makes the contact sheet of the menu in every language (docs/menu-languages.png; the file
// named by WIBBLO_CONTACT_SHEET, else menu-languages.png in the working folder) and, given
// WIBBLO_TEXT_FIT_PICTURES=DIR, a picture of every screen checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "PlayerScreens.h"
#include "WibbloRun.h"
#include "app/HouseAdPanel.h"
#include "engine/backends/shared/ImageFile.h"
#include "engine/backends/shared/SoftwareCanvas.h"
#include "engine/backends/shared/text/TextRasterizer.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"
#include "framework/localization/Language.h"
#include "framework/localization/QELString.h"
#include "framework/localization/R3.h"
#include "framework/ui/Toast.h"
#include "game/GameScene.h"
#include "game/NewBestPop.h"
#include "shell/MoreGameManager.h"
#include "shell/RateUsManger.h"
#include "shell/ScoreBook.h"
#include "shell/ScoresPanel.h"
#include "shell/TransManager.h"

namespace {

using namespace VeyraEngine::Localization;
using app_tests::ScoreScreens;
using app_tests::Screen;
using app_tests::Screens;

// What is wrong with one drawn text, or "" when it fits.
std::string Fault(const engine::DrawList& list, const engine::DrawCommand& text) {
    const engine::TextPicture picture = engine::RenderText(list, text);
    std::ostringstream fault;
    if (picture.missingGlyphs > 0) fault << picture.missingGlyphs << " characters drawn as boxes; ";
    if (picture.brokenWords > 0) fault << picture.brokenWords << " words cut; ";
    if (picture.orphan) fault << "one character alone on the last line; ";
    // The ink, not the picture: a font's line height leaves room above and below its letters.
    if (picture.ink.width <= 0) return fault.str();
    const engine::Vector2 at = engine::PlaceText(list, text, picture);
    const float inkLeft = at.x + picture.ink.x, inkRight = inkLeft + picture.ink.width, inkTop = at.y + picture.ink.y,
                inkBottom = inkTop + picture.ink.height;
    constexpr float slack = 1.5f;  // anti-aliased edges
    if (inkLeft < text.a.x - slack || inkRight > text.a.x + text.b.x + slack || inkTop < text.a.y - slack ||
        inkBottom > text.a.y + text.b.y + slack)
        fault << "ink " << inkRight - inkLeft << "x" << inkBottom - inkTop << " outside its box " << text.b.x << "x"
              << text.b.y << "; ";
    if (inkLeft < 0 || inkTop < 0 || inkRight > static_cast<float>(list.width()) ||
        inkBottom > static_cast<float>(list.height()))
        fault << "off the screen; ";
    return fault.str();
}

void ExpectAllFit(const engine::DrawList& list, const std::string& screen) {
    if (const char* pictures = std::getenv("WIBBLO_TEXT_FIT_PICTURES")) {
        engine::Texture2D picture(list.width(), list.height());
        engine::SoftwareCanvas(picture).Draw(list);
        engine::SavePng(picture, std::string(pictures) + "/" + screen + ".png");
    }
    for (const engine::DrawCommand& command : list.commands()) {
        if (command.kind != engine::DrawCommand::Kind::Text) continue;
        const engine::TextItem& text = list.textOf(command);
        if (text.text.empty() || text.style.color.a <= 0) continue;
        EXPECT_EQ(Fault(list, command), "") << screen << ": \"" << text.text << "\"";
    }
}

// The menu of each language, a third of its size, seven to a row.
class ContactSheet {
public:
    static constexpr int kColumns = 7, kShrink = 3;
    void Add(const engine::Texture2D& screen) {
        const int w = screen.width() / kShrink, h = screen.height() / kShrink;
        cells_.push_back(std::make_shared<engine::Texture2D>(w, h));
        engine::Texture2D& cell = *cells_.back();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float r = 0, g = 0, b = 0;
                for (int dy = 0; dy < kShrink; ++dy)
                    for (int dx = 0; dx < kShrink; ++dx) {
                        const engine::Color c = screen.GetPixel(x * kShrink + dx, y * kShrink + dy);
                        r += c.r, g += c.g, b += c.b;
                    }
                constexpr float n = kShrink * kShrink;
                cell.SetPixel(x, y, {r / n, g / n, b / n, 1});
            }
    }
    bool Save(const std::string& file) const {
        if (cells_.empty()) return false;
        const int w = cells_[0]->width(), h = cells_[0]->height(), gap = 4;
        const int rows = (static_cast<int>(cells_.size()) + kColumns - 1) / kColumns;
        engine::Texture2D sheet(kColumns * (w + gap) + gap, rows * (h + gap) + gap);
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x) sheet.SetPixel(x, y, {0.1f, 0.1f, 0.1f, 1});
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            const int left = gap + static_cast<int>(i % kColumns) * (w + gap),
                      top = gap + static_cast<int>(i / kColumns) * (h + gap);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) sheet.SetPixel(left + x, top + y, cells_[i]->GetPixel(x, y));
        }
        return engine::SavePng(sheet, file);
    }

private:
    std::vector<std::shared_ptr<engine::Texture2D>> cells_;
};

TEST(TextFit, EveryScreenInEveryLanguage) {
    engine::UseSystemFonts();
    game_test::GameSceneOptions options;
    options.storedInts = {{"_LASTSCORE", 12345}, {"_BESTSCORE", 99999}};  // the widest scores one meets
    game_test::GameScene s(options);
    s.RunFor(0.5);  // the level has faded in
    auto& render = s.tw.world().GetSystem<engine::RenderSystem>();
    wibblo::HouseAdPanel houseAd;
    std::vector<Screen> screens = Screens();
    for (Screen& screen : ScoreScreens()) screens.push_back(std::move(screen));
    ContactSheet sheet;

    for (int value = 0; value < kLanguageCount; ++value) {
        const std::string language = ToString(static_cast<Language>(value));
        Zelvo::Plus::TransManager::instance->Changelanguage(language);
        s.Step();
        ASSERT_EQ(QELLocalization::CurrentLanguage(), static_cast<Language>(value));
        sheet.Add(*render.Capture());
        for (const Screen& screen : screens) {
            screen.open(s);
            ExpectAllFit(render.drawList(), language + " " + screen.name);
            screen.close(s);
        }
        engine::DrawList ad;
        ad.Begin(render.drawList().width(), render.drawList().height(), engine::Color::black());
        houseAd.DrawInto(ad, 0, s.tw.world().GetSystem<engine::UiSystem>().palette());
        ExpectAllFit(ad, language + " house ad");
    }

    // The game itself, with its score and hint, in the languages of the longest and the tallest texts.
    for (const char* language : {"German", "Tamil", "Thai"}) {
        Zelvo::Plus::TransManager::instance->Changelanguage(language);
        s.Step();
        s.ClickStart();
        s.RunFor(2.5);  // the hint shows
        ExpectAllFit(render.drawList(), std::string(language) + " playing");
        s.RunFor(8);  // the chain stops: the game ends and the level reloads
        s.ResetReloadWatch();
    }

    const char* sheetFile = std::getenv("WIBBLO_CONTACT_SHEET");
    EXPECT_TRUE(sheet.Save(sheetFile ? sheetFile : "menu-languages.png"));
}

// Other windows: a small phone, a landscape desktop window and a very narrow one, in the languages
// of the longest words and the tallest scripts.
TEST(TextFit, OtherWindowSizes) {
    engine::UseSystemFonts();
    game_test::GameSceneOptions options;
    options.storedInts = {{"_LASTSCORE", 12345}, {"_BESTSCORE", 99999}};
    game_test::GameScene s(options);
    s.RunFor(0.5);
    auto& render = s.tw.world().GetSystem<engine::RenderSystem>();
    const std::vector<Screen> screens = Screens();
    for (const auto& [width, height] : {std::pair{360, 640}, std::pair{1280, 720}, std::pair{320, 960}}) {
        engine::Screen::SetSize(width, height);
        s.Step(2);  // the interface fits the new size
        for (const char* language : {"German", "Tamil", "Thai", "Japanese", "Arabic"}) {
            Zelvo::Plus::TransManager::instance->Changelanguage(language);
            s.Step();
            for (const Screen& screen : screens) {
                screen.open(s);
                ExpectAllFit(render.drawList(),
                             std::to_string(width) + "x" + std::to_string(height) + " " + language + " " + screen.name);
                screen.close(s);
            }
        }
    }
}

}  // namespace

// The lines as the game drew them (the state dump's `lines`): wrapped texts break only where
// their script allows, and labels side by side share one baseline whatever their script.
namespace lines_as_drawn {

using app_tests::RunResult;
using app_tests::WibbloRun;

RunResult RunIn(const std::string& language, const std::string& name, const nlohmann::json& click, int frames) {
    const WibbloRun run("lines_" + language + "_" + name);
    std::filesystem::create_directories(run.dataDir());
    std::ofstream(run.dataDir() / "settings.json")
        << nlohmann::json{{"userlanguage", {{"type", "string"}, {"value", language}}}};
    const std::string script = run.WriteScript({{{"frame", 30}, {"type", "click"}, {"target", click}}});
    return run.Run("--renderer none --input " + script + " --frames " + std::to_string(frames));
}

std::u32string Utf32(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t c = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : extra == 1 ? b & 0x1Fu : b;
        for (int k = 1; k <= extra && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Characters no line of Chinese or Japanese may start with (closing punctuation, small kana,
// the prolonged sound mark), and Thai vowels and marks that belong to the letter before them.
bool MayNotStartALine(char32_t c) {
    static const std::u32string cjk = U"，。、！？：；）」』】〉》ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
    return cjk.find(c) != std::u32string::npos || (c >= 0x0E30 && c <= 0x0E3A && c != 0x0E32 && c != 0x0E33) ||
           c == 0x0E45 || (c >= 0x0E47 && c <= 0x0E4E);
}

TEST(TextLines, WrappedTextsBreakOnlyWhereTheirScriptAllows) {
    for (const char* language : {"Korean", "Thai", "Chinese", "Japanese"}) {
        const RunResult r = RunIn(language, "hint", "StartButton", 200);  // the hint shows while playing
        ASSERT_TRUE(r.state.contains("text_boxes")) << language << r.output;
        const nlohmann::json& help = r.state["text_boxes"]["Help"];
        ASSERT_TRUE(help.contains("lines")) << language;
        const auto lines = help["lines"].get<std::vector<std::string>>();
        EXPECT_GT(lines.size(), 1u) << language << ": the hint is long enough to wrap";
        const std::u32string text = Utf32(r.state["texts"]["Help"].get<std::string>());
        std::size_t at = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::u32string line = Utf32(lines[i]);
            while (at < text.size() && (text[at] == U' ' || text[at] == U'\n')) ++at;
            ASSERT_EQ(text.substr(at, line.size()), line)
                << language << ": line " << i << " is the text where it left off";
            at += line.size();
            if (i + 1 == lines.size()) break;
            if (std::string(language) == "Korean")
                EXPECT_TRUE(at < text.size() && (text[at] == U' ' || text[at] == U'\n'))
                    << "Korean breaks between words only: \"" << lines[i] << "\" / \"" << lines[i + 1] << "\"";
            else
                EXPECT_FALSE(MayNotStartALine(Utf32(lines[i + 1]).front()))
                    << language << ": \"" << lines[i] << "\" / \"" << lines[i + 1] << "\"";
        }
    }
}

// The language grid's names, each in its own script, side by side in rows of three.
TEST(TextLines, LabelsSideBySideShareABaseline) {
    const RunResult r = RunIn("English", "grid", "LanguageButton", 90);
    ASSERT_TRUE(r.state.contains("text_boxes")) << r.output;
    std::map<float, std::vector<std::pair<std::string, float>>> rows;  // by the boxes' top
    for (const auto& [name, box] : r.state["text_boxes"].items())
        if (name.ends_with("/Name") && box.contains("baseline") && box["lines"].size() == 1)
            rows[box["y"].get<float>()].emplace_back(name, box["baseline"].get<float>());
    ASSERT_GE(rows.size(), 10u);
    for (const auto& [top, labels] : rows)
        for (const auto& [name, baseline] : labels)
            EXPECT_NEAR(baseline, labels.front().second, 1.0f) << name << " beside " << labels.front().first;
    EXPECT_EQ(r.state["text_boxes"]["Indonesian/Name"]["lines"].size(), 2u) << "the one name that wraps";
}

}  // namespace lines_as_drawn
