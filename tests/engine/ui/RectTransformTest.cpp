// Rect transforms: anchors and pivots, the canvas scaler and its match, children, no canvas.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"

using engine::Rect;
using engine::Vector2;
using ui_test::Layout;

namespace {

// Checks where RectTransform places elements on a 540x960 screen. A case gives a layout with y up,
// as anchors, pivot, size and offset, and the expected screen rect with y down. The tests build
// the objects under a canvas and read ScreenRect straight after, without running a frame. Later
// tests add the canvas scaler, a scaled parent, a plain container between two elements, and an
// element with no canvas at all.
struct RectCase {
    const char* what;
    Layout layout;
    Rect expected;  // y down
};

// Compares the four sides one by one with a small tolerance, since scaling and anchoring in floats
// need not give exact pixels.
void ExpectRect(Rect actual, Rect expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

class RectTransformTest : public ui_test::UiTest {};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectOnA540x960Screen) {
    // Reading the last case: the anchor is the screen's centre (270, 480). The pivot lies 0.25 of
    // the width from the left, so x = 270 - 25 = 245. It lies 0.75 up, which is 0.25 down from the
    // top, so y = 480 - 10 = 470.
    const RectCase cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}}, {220, 430, 100, 100}},
        {"top left, offset right and down", {{0, 1}, {0, 1}, {0, 1}, {200, 50}, {10, -20}}, {10, 20, 200, 50}},
        {"stretched with a margin", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}}, {20, 20, 500, 920}},
        {"bottom right, offset left and up", {{1, 0}, {1, 0}, {1, 0}, {80, 60}, {-10, 10}}, {450, 890, 80, 60}},
        {"top bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, 0}}, {0, 0, 540, 100}},
        {"pivot off centre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {100, 40}, {0, 0}}, {245, 470, 100, 40}},
    };
    engine::GameObject* canvas = MakeCanvas();
    for (const auto& c : cases) {
        engine::GameObject* go = Make(c.what, canvas, c.layout);
        ExpectRect(go->GetComponent<engine::RectTransform>()->ScreenRect(), c.expected, c.what);
    }
}

TEST_F(RectTransformTest, TheScalerScalesSizesAndOffsets) {
    engine::GameObject* canvas = MakeCanvas();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution({1080, 1920});
    // 540 / 1080 and 960 / 1920 are both 0.5, so the result does not depend on the match setting.
    EXPECT_FLOAT_EQ(canvas->GetComponent<engine::Canvas>()->scaleFactor(), 0.5f);

    // Sizes and offsets are halved, anchors are not. In the first case 400x100 becomes 200x50, the
    // offset of 200 becomes 100, and x = (540 - 200) / 2 = 170.
    const RectCase cases[] = {
        {"top centre start control", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {400, 100}, {0, -200}}, {170, 100, 200, 50}},
        {"top left", {{0, 1}, {0, 1}, {0, 1}, {200, 50}, {10, -20}}, {5, 10, 100, 25}},
        {"stretched with a margin", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}}, {10, 10, 520, 940}},
    };
    for (const auto& c : cases) {
        engine::GameObject* go = Make(c.what, canvas, c.layout);
        ExpectRect(go->GetComponent<engine::RectTransform>()->ScreenRect(), c.expected, c.what);
    }
}

// The width ratio is 540 / 800 = 0.675 and the height ratio 960 / 600 = 1.6. Halfway on a log
// scale is their geometric mean, the root of 0.675 * 1.6 = 1.08, about 1.0392, where a plain
// average would give 1.1375. Matches of -3 and 7 act as 0 and 1.
TEST_F(RectTransformTest, MatchBlendsWidthAndHeightOnALogScale) {
    engine::CanvasScaler scaler;
    scaler.referenceResolution({800, 600});
    const struct {
        float match;
        float expected;
    } cases[] = {{0, 0.675f}, {1, 1.6f}, {0.5f, 1.0392305f}, {-3, 0.675f}, {7, 1.6f}};
    for (const auto& c : cases) {
        scaler.matchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ComputeScaleFactor({540, 960}), c.expected, 1e-5) << "match " << c.match;
    }
    // A width of 0 cannot serve as a divisor, so the factor falls back to 1.
    scaler.referenceResolution({0, 600});
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({540, 960}), 1.0f) << "a broken reference scales by 1";
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectAndScale) {
    engine::GameObject* canvas = MakeCanvas();
    engine::GameObject* panel = Make("panel", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}});
    // Scales about the pivot, here the centre, so the 100x100 panel covers 200x200 from (170,
    // 380).
    panel->transform().localScale({2, 2, 1});
    engine::GameObject* inner = Make("inner", panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}});
    engine::GameObject* corner = Make("corner", panel, {{1, 1}, {1, 1}, {1, 1}, {10, 10}, {0, 0}});
    // A container without a RectTransform fills its parent.
    engine::GameObject* plain = tw.Create("plain", &panel->transform());
    engine::GameObject* inPlain = Make("inPlain", plain, {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0}});

    // The parent's scale doubles the children too. The inner rect is 100 - 20 = 80 units wide and
    // so 160 pixels. The 10 unit square under the plain container is 20 pixels, standing on the
    // panel's bottom edge: 580 - 20 = 560.
    ExpectRect(panel->GetComponent<engine::RectTransform>()->ScreenRect(), {170, 380, 200, 200}, "panel");
    ExpectRect(inner->GetComponent<engine::RectTransform>()->ScreenRect(), {190, 400, 160, 160}, "inner");
    ExpectRect(corner->GetComponent<engine::RectTransform>()->ScreenRect(), {350, 380, 20, 20}, "corner");
    ExpectRect(inPlain->GetComponent<engine::RectTransform>()->ScreenRect(), {170, 560, 20, 20}, "inPlain");

    // At scale 0 the child collapses onto the panel's centre, with finite numbers and no size.
    panel->transform().localScale({0, 0, 1});
    ExpectRect(inner->GetComponent<engine::RectTransform>()->ScreenRect(), {270, 480, 0, 0}, "scaled to nothing");
}

TEST_F(RectTransformTest, AnElementOutsideAnyCanvasIsLaidOutOnTheScreen) {
    engine::GameObject* go = tw.Create("loose");
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->sizeDelta({40, 20});
    // The default anchors and pivot centre it: (540 - 40) / 2 = 250 and (960 - 20) / 2 = 470.
    ExpectRect(rt->ScreenRect(), {250, 470, 40, 20}, "loose");
}

}  // namespace
