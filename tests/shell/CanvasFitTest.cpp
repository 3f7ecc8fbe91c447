// CanvasFit and CameraFit: the canvas scaled by height on wider screens, the camera on taller ones.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "shell/CameraFit.h"
#include "shell/CanvasFit.h"
#include "support/TestWorld.h"

namespace {

using Pellorin::Plus::CanvasFit;

// Sets screen sizes and checks how the canvas and the camera adapt. CanvasFit compares the
// screen's height / width with that of the scaler's reference resolution and sets the match to 1
// when the screen is relatively wider, otherwise to 0. CameraFit enlarges the orthographic size on
// relatively taller screens, so the visible width stays that of the reference. The screen size is
// global state: it is set before the frame that should see it and reset when a test is done.
struct Fit {
    int width, height;
    float expectedMatch;
};

class ScreenFit : public ::testing::TestWithParam<Fit> {
protected:
    // Runs after each parameter, also when an assertion ended the test early, so a screen size
    // does not leak into the next test.
    void TearDown() override { engine::Screen::Reset(); }
};

TEST_P(ScreenFit, ScalesByHeightOnlyOnARelativelyWiderScreen) {
    const Fit& c = GetParam();
    testing_support::TestWorld tw;
    engine::Screen::SetSize(c.width, c.height);
    auto* canvas = tw.Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution({720, 1280});
    // Starts halfway so that both outcomes, 0 and 1, must have been written by the component.
    scaler->matchWidthOrHeight(0.5f);
    auto* fit = canvas->AddComponent<CanvasFit>();
    tw.Step();
    EXPECT_EQ(fit->GameCanvas.get(), scaler);
    EXPECT_FLOAT_EQ(fit->SystemNum, static_cast<float>(c.height) / static_cast<float>(c.width));
    EXPECT_FLOAT_EQ(fit->CanvasNum, 1280.0f / 720.0f);
    EXPECT_EQ(scaler->matchWidthOrHeight(), c.expectedMatch);

    // The two setters work by themselves, whatever the screen's shape asked for; the order 1 then
    // 0 makes the second call a real change.
    fit->SetMatch1();
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
    fit->SetMatch0();
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.0f);
}

// The reference ratio is 1280 / 720 = 1.78. A screen of 1536 x 2048 has 1.33, which is less, so it
// matches height; 1080 x 2340 has 2.17 and matches width. An equal ratio counts as not wider and
// gives 0.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenFit,
                         ::testing::Values(Fit{1080, 1920, 0.0f},    // the reference's own ratio
                                           Fit{1080, 2340, 0.0f},    // taller
                                           Fit{1536, 2048, 1.0f},    // wider
                                           Fit{1920, 1080, 1.0f}));  // landscape

TEST(ScreenFit, ChoosesAgainWhenTheScreenChangesSize) {
    testing_support::TestWorld tw;
    engine::Screen::SetSize(1080, 1920);
    auto* canvas = tw.Create("Canvas");
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution({540, 960});
    auto* fit = canvas->AddComponent<CanvasFit>();
    tw.Step();
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.0f);
    // The ratio drops from 1.78 to 0.56 while the component is running, so the choice cannot be
    // made only once at the start.
    engine::Screen::SetSize(1920, 1080);  // the window turned landscape
    tw.Step();
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
    EXPECT_FLOAT_EQ(fit->SystemNum, 1080.0f / 1920.0f);
    engine::Screen::SetSize(300, 1000);
    tw.Step();
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.0f);
    engine::Screen::Reset();
}

TEST(CameraFit, ShowsMoreHeightOnlyOnScreensTallerThanTheReference) {
    testing_support::TestWorld tw;
    struct Case {
        int width, height;
        float size;
    };
    // A size is 8 times the screen's ratio over the reference's 1.78, but not below 8. For 1080 x
    // 2340 that is 8 * 2.167 / 1.778 = 9.75, and for 300 x 1000 it is 15. The last row returns to
    // 8, which shows that the size is worked out from the original value and not from the previous
    // result.
    const Case cases[] = {{540, 960, 8},
                          {1280, 720, 8},
                          {1080, 2340, 8 * (2340.0f / 1080) / (960.0f / 540)},
                          {300, 1000, 8 * (1000.0f / 300) / (960.0f / 540)},
                          {540, 960, 8}};
    // The reference shape is in place before the camera exists, so the components do not start on
    // a size left from elsewhere.
    engine::Screen::SetSize(cases[0].width, cases[0].height);
    auto* go = tw.Create("Main Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize(8);
    go->AddComponent<Pellorin::Plus::CameraFit>()->referenceResolution = {540, 960};
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        tw.Step();
        EXPECT_FLOAT_EQ(camera->orthographicSize(), c.size) << c.width << "x" << c.height;
        if (c.size > 8) {  // the reference shows 16 x 9 units
            // Twice the orthographic size is the visible height, and times the aspect it is the
            // width: 2 * 15 * 0.3 = 9.
            EXPECT_NEAR(2 * camera->orthographicSize() * camera->aspect(), 9, 1e-4) << "as wide as the reference";
        }
    }
    engine::Screen::Reset();
}

// With no scaler on the object the reference stays null, and the frame goes on with an error in
// the log.
TEST(ScreenFitWithoutScaler, SaysSoAndChangesNothing) {
    testing_support::TestWorld tw;
    auto* fit = tw.Create("Canvas")->AddComponent<CanvasFit>();
    tw.Step();
    EXPECT_FALSE(fit->GameCanvas);
    EXPECT_TRUE(tw.log().Contains("CanvasScaler", engine::LogLevel::Error));
}

}  // namespace
