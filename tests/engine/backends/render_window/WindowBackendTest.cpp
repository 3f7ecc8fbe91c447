// WindowBackend: a draw list shown in an SDL window, and no window where no display can show it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/backends/render_window/WindowBackend.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderFixture.h"

namespace {

using engine::Color;
using render_test::PixelIs;

// The window draws the same list as the offscreen picture (the tests run on SDL's dummy video
// driver, where the software renderer draws into memory).
TEST(WindowBackendTest, DrawsTheListIntoTheWindow) {
    engine::WindowOptions options;
    options.width = 120;
    options.height = 80;
    options.vsync = false;
    options.softwareOnly = true;
    auto window = engine::WindowBackend::Create(options);
    if (!window) GTEST_SKIP() << "no video driver";
    EXPECT_EQ(engine::Screen::width(), 120);
    EXPECT_EQ(engine::Screen::height(), 80);

    auto picture = std::make_shared<engine::Texture2D>(2, 1);
    picture->SetPixel(0, 0, {1, 1, 0, 1});
    picture->SetPixel(1, 0, {1, 1, 0, 1});
    engine::DrawList list;
    list.Begin(120, 80, {0, 0, 0.5f, 1});
    list.Circle({30, 40}, 12, {1, 0, 0, 1});
    list.Circle({10.5f, 10.5f}, 3, {1, 1, 1, 1});  // scaled down a little from the next cell of the atlas
    list.Line({60, 20}, {110, 20}, 6, 6, {0, 1, 0, 1}, {0, 1, 0, 1});
    list.Line({60, 45}, {110, 45}, 5, 5, {1, 1, 1, 1}, {1, 1, 1, 1});
    list.Quad({70, 50}, {30, 20}, Color::white(), picture);
    list.PushClip({0, 0}, {80, 80});
    list.Quad({75, 0}, {20, 10}, Color::white());
    list.PopClip();
    engine::TextStyle style;
    style.fontSize = 16;
    list.Text({2, 62}, {50, 18}, "Hi", style);
    window->Draw(list);
    const auto pixels = window->ReadPixels();
    ASSERT_TRUE(pixels);
    EXPECT_TRUE(PixelIs(*pixels, 30, 40, {1, 0, 0, 1}, 4));
    EXPECT_TRUE(PixelIs(*pixels, 30, 55, {0, 0, 0.5f, 1}, 4));
    // Across the thinner line: five pixels of ink in all, about its centre, with rows in between
    // at its edges (SDL's software renderer samples the nearest texel, so allow a little).
    float ink = 0, moment = 0;
    int between = 0;
    for (int y = 38; y < 50; ++y) {
        const float cover = pixels->GetPixel(85, y).r;
        ink += cover;
        moment += cover * (static_cast<float>(y) + 0.5f);
        between += cover > 0.1f && cover < 0.9f;
    }
    EXPECT_NEAR(ink, 5, 0.75);
    EXPECT_NEAR(moment / ink, 45, 1);
    EXPECT_EQ(between, 2);
    // The small disc: about its area in ink, about the centre asked for (SDL's software renderer
    // maps textures to the pixel grid to within half a pixel, which for a disc this small is a
    // quarter of its ink), solid inside, background beyond, a rim in between.
    float discInk = 0, sumX = 0, sumY = 0;
    int rim = 0;
    for (int y = 4; y < 18; ++y)
        for (int x = 4; x < 18; ++x) {
            const float cover = pixels->GetPixel(x, y).r;  // white over blue: red is the coverage
            discInk += cover;
            sumX += cover * (static_cast<float>(x) + 0.5f);
            sumY += cover * (static_cast<float>(y) + 0.5f);
            rim += cover > 0.1f && cover < 0.9f;
        }
    EXPECT_NEAR(discInk, 3.14159f * 3 * 3, 7);
    EXPECT_NEAR(sumX / discInk, 10.5f, 0.75f);
    EXPECT_NEAR(sumY / discInk, 10.5f, 0.75f);
    EXPECT_TRUE(PixelIs(*pixels, 10, 10, Color::white(), 8));
    EXPECT_TRUE(PixelIs(*pixels, 14, 10, {0, 0, 0.5f, 1}, 8));
    EXPECT_GE(rim, 8);
    EXPECT_TRUE(PixelIs(*pixels, 85, 20, {0, 1, 0, 1}, 4));
    EXPECT_TRUE(PixelIs(*pixels, 85, 26, {0, 0, 0.5f, 1}, 4));
    EXPECT_TRUE(PixelIs(*pixels, 85, 60, {1, 1, 0, 1}, 4));
    EXPECT_TRUE(PixelIs(*pixels, 77, 5, Color::white(), 4));
    EXPECT_TRUE(PixelIs(*pixels, 90, 5, {0, 0, 0.5f, 1}, 4));  // clipped away
    int inked = 0;
    for (int y = 62; y < 80; ++y)
        for (int x = 2; x < 40; ++x) inked += PixelIs(*pixels, x, y, {0, 0, 0.5f, 1}, 8) ? 0 : 1;
    EXPECT_GT(inked, 10);
    window->Present(list);
    engine::Screen::Reset();
}

// Sets (or, with nullopt, unsets) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Windows nobody could see are refused before SDL is asked, with the reason the player is told.
TEST(WindowBackendTest, NoWindowWithoutADisplayToShowItOn) {
    struct Case {
        std::optional<std::string> driver, display, wayland;
        std::string whyNot;
    };
    for (const Case& c : {Case{"dummy", ":0", std::nullopt, "SDL_VIDEODRIVER is dummy"},
                          Case{"offscreen", std::nullopt, "wayland-0", "SDL_VIDEODRIVER is offscreen"},
                          Case{std::nullopt, std::nullopt, std::nullopt, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
                          Case{std::nullopt, "", "", "neither DISPLAY nor WAYLAND_DISPLAY is set"}}) {
        ScopedEnv driver("SDL_VIDEODRIVER", c.driver), display("DISPLAY", c.display),
            wayland("WAYLAND_DISPLAY", c.wayland);
        std::string whyNot;
        EXPECT_EQ(engine::WindowBackend::CreateOnDisplay({}, whyNot), nullptr);
        EXPECT_EQ(whyNot, c.whyNot);
    }
}

}  // namespace
