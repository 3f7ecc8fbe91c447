// What a player reads and touches, measured in points on the phones the game is made for and on
// the desktop window, at 1x to 3x: every button and row a tap reaches is at least 44 x 44 points,
// every text drawn at least 12 points, and nothing is off the screen. Read from the state file's
// boxes, as a test of a browser or a bug report would read them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlayerScreens.h"
#include "WibbloRun.h"
#include "app/GameProbe.h"
#include "app/GameTracker.h"
#include "app/HouseAdPanel.h"
#include "app/StateDump.h"
#include "engine/input/Screen.h"
#include "engine/render/DrawList.h"
#include "framework/ui/Toast.h"
#include "game/GameScene.h"
#include "shell/TransManager.h"

namespace {

using nlohmann::json;

constexpr float kTapPoints = 44, kTextPoints = 12;
constexpr float kSlack = 0.5f;  // pixels: boxes are placed to fractions of a pixel

struct Phone {
    int width, height;  // points
    float ratio;        // pixels per point
    std::string text() const {
        return std::to_string(width) + "x" + std::to_string(height) + "@" + std::to_string(ratio).substr(0, 4);
    }
};

struct Box {
    float x, y, w, h;
};
Box Of(const json& j) { return {j["x"].get<float>(), j["y"].get<float>(), j["w"].get<float>(), j["h"].get<float>()}; }
bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class Sizes {
public:
    explicit Sizes(const json& state)
        : ratio_(state["pixel_ratio"].get<float>()),
          width_(state["screen"]["w"].get<float>()),
          height_(state["screen"]["h"].get<float>()) {}

    void ExpectOnScreen(const Box& b, const std::string& what) const {
        EXPECT_TRUE(b.x >= -kSlack && b.y >= -kSlack && b.x + b.w <= width_ + kSlack && b.y + b.h <= height_ + kSlack)
            << what << " at " << b.x << "," << b.y << " " << b.w << "x" << b.h << " off a " << width_ << "x" << height_
            << " screen";
    }
    void ExpectTappable(const Box& b, const std::string& what) const {
        EXPECT_GE(b.w / ratio_, kTapPoints) << what << " is " << b.w / ratio_ << " points wide";
        EXPECT_GE(b.h / ratio_, kTapPoints) << what << " is " << b.h / ratio_ << " points high";
        ExpectOnScreen(b, what);
    }
    void ExpectReadable(const Box& b, const std::string& what) const {
        EXPECT_GE(b.h / ratio_, kTextPoints) << what << "'s box is " << b.h / ratio_ << " points high";
        ExpectOnScreen(b, what);
    }
    float points(float pixels) const { return pixels / ratio_; }
    float height() const { return height_; }

private:
    float ratio_, width_, height_;
};

// Every reachable button, every drawn label and every GUI box of the state.
void ExpectFingerAndEyeSized(const json& state, const std::string& where) {
    const Sizes sizes(state);
    std::vector<Box> buttons;
    for (const auto& [name, b] : state["buttons"].items()) {
        if (!b["reachable"].get<bool>()) continue;
        sizes.ExpectTappable(Of(b), where + ": button " + name);
        buttons.push_back(Of(b));
    }
    for (const auto& [name, t] : state["text_boxes"].items()) {
        if (t["font"].get<int>() == 0) continue;  // not drawn: faded out or empty
        EXPECT_GE(sizes.points(t["font"].get<float>()), kTextPoints) << where << ": text " << name;
        sizes.ExpectReadable(Of(t), where + ": text " + name);
    }
    for (const json& g : state["gui_boxes"]) {
        const Box box = Of(g);
        sizes.ExpectReadable(box, where + ": \"" + g["text"].get<std::string>() + "\"");
        if (g.value("tap", false)) sizes.ExpectTappable(box, where + ": \"" + g["text"].get<std::string>() + "\"");
        // A toast covers no control (the full-screen start control aside).
        for (const Box& b : buttons) {
            if (b.h >= sizes.height() / 2) continue;
            EXPECT_FALSE(Overlap(box, b)) << where << ": \"" << g["text"].get<std::string>() << "\" covers a button";
        }
    }
}

json State(game_test::GameScene& s) {
    engine::World& world = s.tw.world();
    return wibblo::DumpState(world, wibblo::ProbeGame(world), 0, wibblo::GameTracker(false));
}

const Phone kPhones[] = {{360, 640, 1}, {360, 640, 3}, {360, 740, 2}, {390, 844, 3}, {412, 915, 2.625f},
                         {430, 932, 1}, {430, 932, 3}, {540, 960, 1}, {540, 960, 2}};

TEST(PointSizes, EveryScreenOnEveryPhoneAndDensity) {
    game_test::GameSceneOptions options;
    options.storedInts = {{"_LASTSCORE", 12345}, {"_BESTSCORE", 99999}};
    game_test::GameScene s(options);
    s.RunFor(0.5);
    std::vector<app_tests::Screen> screens = app_tests::Screens();
    for (auto& screen : app_tests::ScoreScreens()) screens.push_back(std::move(screen));
    wibblo::HouseAdPanel houseAd;

    for (const Phone& phone : kPhones) {
        const int w = static_cast<int>(static_cast<float>(phone.width) * phone.ratio);
        const int h = static_cast<int>(static_cast<float>(phone.height) * phone.ratio);
        engine::Screen::SetSize(w, h);
        engine::Screen::SetPixelsPerPoint(phone.ratio);
        s.Step(2);  // the interface fits the new size
        // The longest words, and a script of tall marks.
        for (const char* language : {"German", "Thai"}) {
            Zelvo::Plus::TransManager::instance->Changelanguage(language);
            s.Step();
            const std::string at = phone.text() + " " + language + " ";
            for (const auto& screen : screens) {
                screen.open(s);
                ExpectFingerAndEyeSized(State(s), at + screen.name);
                screen.close(s);
            }
            engine::DrawList ad;
            ad.Begin(w, h, engine::Color::black());
            houseAd.DrawInto(ad, 0, s.tw.world().GetSystem<engine::UiSystem>().palette());
            const Sizes sizes(State(s));
            int gets = 0;
            for (const auto& box : houseAd.boxes()) {
                const Box b{box.rect.x, box.rect.y, box.rect.width, box.rect.height};
                sizes.ExpectReadable(b, at + "house ad \"" + box.text + "\"");
                if (box.tap) sizes.ExpectTappable(b, at + "house ad's " + box.text + " " + std::to_string(++gets));
            }
            EXPECT_GT(gets, 0) << at << "the house ad has its games' buttons";
        }
        // Playing, then the game's end, before the level reloads.
        s.ClickStart();
        s.RunFor(2.5);  // the hint shows
        ExpectFingerAndEyeSized(State(s), phone.text() + " playing");
        s.Wall(s.head().transform().position());  // the head touches something that is no loose circle
        for (int frame = 0; frame < 60 && wibblo::ProbeGame(s.tw.world()).phase != wibblo::GamePhase::Ending; ++frame)
            s.Step();
        ASSERT_EQ(wibblo::ProbeGame(s.tw.world()).phase, wibblo::GamePhase::Ending) << phone.text();
        ExpectFingerAndEyeSized(State(s), phone.text() + " game over");
        s.RunFor(4);
        s.ResetReloadWatch();
    }
    engine::Screen::Reset();
}

// The real binary on a 390 x 844 phone at 3x: the density reaches the state file, and the toast a
// share leaves is readable and sits above the bottom bar.
TEST(PointSizes, AHeadlessRunAtThreePixelsAPoint) {
    const app_tests::WibbloRun run("point_sizes");
    const std::string script = run.WriteScript({{{"frame", 30}, {"type", "click"}, {"target", "ShareButton"}}});
    const app_tests::RunResult r =
        run.Run("--seed 1 --frames 45 --renderer none --size 1170x2532 --pixel-ratio 3 --input " + script);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.state["pixel_ratio"], 3.0);
    EXPECT_EQ(r.state["screen"], (json{{"w", 1170}, {"h", 2532}}));
    ASSERT_EQ(r.state["gui_boxes"].size(), 1u) << "the share's toast";
    const Box toast = Of(r.state["gui_boxes"][0]), share = Of(r.state["buttons"]["ShareButton"]);
    EXPECT_LE(toast.y + toast.h, share.y) << "above the bar";
    EXPECT_GE(toast.h, 3 * (18 + 5)) << "18-point type and 5 points more";
    ExpectFingerAndEyeSized(r.state, "1170x2532 at 3x");
}

}  // namespace
