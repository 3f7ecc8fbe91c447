// Offscreen pictures of the real binary checked against its state file: the theme's background,
// white chain segments where the state puts the chain, and text where the labels are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>

#include "WibbloRun.h"
#include "engine/backends/shared/ImageFile.h"
#include "engine/render/Texture2D.h"

namespace {

using app_tests::RunResult;
using app_tests::WibbloRun;
using engine::Color;

// The theme colours of the game scene (the ColorManager's palette), as 0..255 triples.
std::vector<std::tuple<int, int, int>> ThemePalette() {
    // An unreadable scene parses to a discarded value, so the walk finds nothing, the palette
    // stays empty and no colour passes as a theme colour.
    std::ifstream in(std::string(WIBBLO_ASSETS_DIR) + "/scenes/Game.json");
    const auto scene = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::tuple<int, int, int>> out;
    // A std::function and not auto, because the lambda has to call itself by name.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (j.contains("type") && j["type"] == "Zelvo.Wibblo.ColorManager")
                for (const auto& hex : j["fields"]["m_color"]) {
                    const std::string s = hex.get<std::string>();
                    // Skips the leading # and reads two hex digits per channel: "#1A2B3C" becomes
                    // 26, 43, 60.
                    out.emplace_back(std::stoi(s.substr(1, 2), nullptr, 16), std::stoi(s.substr(3, 2), nullptr, 16),
                                     std::stoi(s.substr(5, 2), nullptr, 16));
                }
            for (const auto& [key, value] : j.items()) walk(value);
        } else if (j.is_array()) {
            for (const auto& value : j) walk(value);
        }
    };
    walk(scene);
    return out;
}

// Clamps before scaling, then rounds to the nearest byte: 0.5 becomes 128 and 1.2 becomes 255.
std::tuple<int, int, int> Bytes(Color c) {
    auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b)};
}

// The colour most pixels have.
std::tuple<int, int, int> Background(const engine::Texture2D& picture) {
    // Samples every second pixel of every second row, about a quarter of the picture. Colours are
    // counted by exact match, so a flat background gathers in one entry while blended edges
    // scatter over many. The picture must not be empty, since the largest entry is dereferenced.
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) ++counts[Bytes(picture.GetPixel(x, y))];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// Compares channel by channel, so each may be off by the full tolerance. The default of 2 absorbs
// small rounding differences; MarkedPixels passes a much wider one.
bool Near(std::tuple<int, int, int> a, std::tuple<int, int, int> b, int tolerance = 2) {
    return std::abs(std::get<0>(a) - std::get<0>(b)) <= tolerance &&
           std::abs(std::get<1>(a) - std::get<1>(b)) <= tolerance &&
           std::abs(std::get<2>(a) - std::get<2>(b)) <= tolerance;
}

bool IsThemeColour(std::tuple<int, int, int> c) {
    const auto palette = ThemePalette();
    return std::any_of(palette.begin(), palette.end(), [&](const auto& p) { return Near(p, c); });
}

// Pixels of the box (screen pixels, y down) that stand out from the background.
int MarkedPixels(const engine::Texture2D& picture, const nlohmann::json& box, std::tuple<int, int, int> background) {
    // The box is cut to the picture, so one lying wholly outside counts 0. With a background of
    // 100, 100, 100, a pixel counts once any channel differs by more than 40: 141 does, 140 does
    // not.
    int marked = 0;
    const int x0 = std::max(0, static_cast<int>(box["x"].get<float>()));
    const int y0 = std::max(0, static_cast<int>(box["y"].get<float>()));
    const int x1 = std::min(picture.width(), static_cast<int>(box["x"].get<float>() + box["w"].get<float>()));
    const int y1 = std::min(picture.height(), static_cast<int>(box["y"].get<float>() + box["h"].get<float>()));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) marked += !Near(Bytes(picture.GetPixel(x, y)), background, 40);
    return marked;
}

// Judges by the weakest channel, so bright yellow fails for its lack of blue.
bool NearlyWhite(Color c) { return std::min({c.r, c.g, c.b}) > 0.85f; }

// The whitest pixel within `radius` of a point.
Color Whitest(const engine::Texture2D& picture, float px, float py, int radius) {
    // Searches a square of side 2 * radius + 1, nine pixels for a radius of 1. Positions off the
    // picture are skipped, and if all of them are, the result stays black.
    Color best = Color::black();
    for (int y = static_cast<int>(py) - radius; y <= static_cast<int>(py) + radius; ++y)
        for (int x = static_cast<int>(px) - radius; x <= static_cast<int>(px) + radius; ++x) {
            if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) continue;
            const Color c = picture.GetPixel(x, y);
            if (std::min({c.r, c.g, c.b}) > std::min({best.r, best.g, best.b})) best = c;
        }
    return best;
}

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
// Callers must therefore assert on the pointer before dereferencing it.
std::shared_ptr<engine::Texture2D> Load(const std::filesystem::path& file) {
    std::string error;
    auto picture = engine::LoadImageFile(file.string(), &error);
    EXPECT_TRUE(picture) << error;
    return picture;
}

TEST(Picture, TheMenuShowsTheThemeAndItsLabels) {
    const WibbloRun run("menu_picture");
    // The offscreen renderer draws every frame; the picture is its last one.
    const RunResult r = run.Run("--seed 4 --frames 60 --screenshot " + run.file("menu.png").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_EQ(r.state["game_state"], "menu");
    const auto picture = Load(run.file("menu.png"));
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 540);
    ASSERT_EQ(picture->height(), 960);

    const auto background = Background(*picture);
    EXPECT_TRUE(IsThemeColour(background));
    int checked = 0;
    for (const char* label : {"Title", "LastScore", "BestScore", "StartPrompt", "Score"}) {
        // A label without text has nothing to draw; the count below keeps too many such skips from
        // passing unnoticed.
        if (r.state["texts"].value(label, "").empty()) continue;
        ASSERT_TRUE(r.state["text_boxes"].contains(label)) << label;
        EXPECT_GT(MarkedPixels(*picture, r.state["text_boxes"][label], background), 40) << label;
        ++checked;
    }
    EXPECT_GE(checked, 4);
    // Where nothing is drawn the theme shows through.
    EXPECT_EQ(MarkedPixels(*picture, {{"x", 0}, {"y", 470}, {"w", 12}, {"h", 60}}, background), 0);
}

TEST(Picture, AGameInProgressShowsTheChainWhereTheStateHasIt) {
    const WibbloRun run("game_picture");
    const std::string script = run.WriteScript(app_tests::SweepScript(900));
    // No renderer: the picture is drawn from the last frame's draw list, as for a window.
    const RunResult r = run.Run("--seed 1 --frames 600 --renderer none --input " + script + " --screenshot " +
                                run.file("game.png").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_EQ(r.state["game_state"], "playing");
    const auto picture = Load(run.file("game.png"));
    ASSERT_TRUE(picture);

    EXPECT_TRUE(IsThemeColour(Background(*picture)));
    const auto& chain = r.state["chain"];
    // Two circles are the least that give a connecting line to check below.
    ASSERT_GE(chain.size(), 2u);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const float x = chain[i]["screen_x"], y = chain[i]["screen_y"];
        EXPECT_TRUE(NearlyWhite(Whitest(*picture, x, y, 1))) << "circle " << i;
        // The first circle has none ahead of it, so there is no line to look for.
        if (i == 0) continue;
        // The segment's line, halfway to the circle ahead.
        const float mx = (x + chain[i - 1]["screen_x"].get<float>()) / 2,
                    my = (y + chain[i - 1]["screen_y"].get<float>()) / 2;
        EXPECT_TRUE(NearlyWhite(Whitest(*picture, mx, my, 2))) << "line " << i;
    }
    // Away from the chain the picture is not white.
    const float hx = chain[0]["screen_x"], hy = chain[0]["screen_y"];
    // Steps 200 pixels towards the wider side of the 540-pixel picture: 100 goes to 300, 400 goes
    // to 200. Staying inside matters, because Whitest returns black off the picture and the check
    // would then pass without looking at anything.
    EXPECT_FALSE(NearlyWhite(Whitest(*picture, hx < 270 ? hx + 200 : hx - 200, hy, 1)));
    ASSERT_TRUE(r.state["text_boxes"].contains("Score"));
    EXPECT_GT(MarkedPixels(*picture, r.state["text_boxes"]["Score"], Background(*picture)), 40);
}

}  // namespace
