// Toggles and sliders: a tap flips a toggle and its check mark, a slider follows the drag.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

// Drives a toggle and a slider through the UI system and checks their value, the visuals they
// control and the calls their listeners hear. The toggle is clicked by its object's name, the
// slider by pointer positions with y down. Both tests collect the notified values in a list, so a
// missing or an extra call shows up as well as a wrong value. The slider test is one long sequence
// in which later steps start from the value and range left by earlier ones.
class ToggleSliderTest : public ui_test::UiTest {};

TEST_F(ToggleSliderTest, ATapFlipsAToggleAndShowsItsCheckMarkOnlyWhileOn) {
    engine::GameObject* canvas = MakeCanvas();
    engine::GameObject* music = Make("music", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 60}, {0, 0}});
    music->AddComponent<engine::Image>();
    auto* check = Make("check", music)->AddComponent<engine::Image>();
    check->raycastTarget(false);
    auto* toggle = music->AddComponent<engine::Toggle>();
    // Hands the mark to the toggle, which from here on enables or disables that image along with
    // its state.
    toggle->graphic(check);
    std::vector<bool> heard;
    toggle->onValueChanged().Add([&](bool on) { heard.push_back(on); });

    EXPECT_TRUE(ui().ClickButton("music"));
    // A new toggle is on, so the first click turns it off.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    EXPECT_TRUE(ui().ClickButton("music"));
    EXPECT_TRUE(check->enabled());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    // Changes the state silently. The following line then sets the same value again, so neither
    // adds to the two calls heard so far.
    toggle->SetIsOnWithoutNotify(false);
    toggle->isOn(false);  // no change, no call
    toggle->interactable(false);
    EXPECT_FALSE(ui().ClickButton("music"));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ToggleSliderTest, ASliderFollowsTheDragWithinItsRange) {
    engine::GameObject* canvas = MakeCanvas();
    // A 200 pixel track from x 170 to 370, with a fill and a handle inside.
    engine::GameObject* go = Make("volume", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 20}, {0, 0}});
    go->AddComponent<engine::Image>();
    engine::GameObject* area = Make("area", go, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // The slider shows its value by moving anchors inside the area: the fill's right anchor and
    // the handle's left one are checked below.
    auto* fill =
        Make("fill", area, {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})->GetComponent<engine::RectTransform>();
    auto* handle =
        Make("handle", area, {{0, 0}, {0, 1}, {0.5f, 0.5f}, {10, 0}, {0, 0}})->GetComponent<engine::RectTransform>();
    auto* slider = go->AddComponent<engine::Slider>();
    slider->minValue(0);
    slider->maxValue(10);
    slider->fillRect(fill);
    slider->handleRect(handle);
    std::vector<float> heard;
    slider->onValueChanged().Add([&](float v) { heard.push_back(v); });

    // 220 is 50 pixels into the 200 pixel track, a quarter of the range 0 to 10.
    ui().PointerDown({220, 480});
    EXPECT_FLOAT_EQ(slider->value(), 2.5f) << "the press itself sets the value";
    ui().PointerMove({320, 300});
    EXPECT_FLOAT_EQ(slider->value(), 7.5f) << "the drag may leave the slider's rect";
    // Far beyond the right end at 370, so the value stops at the maximum.
    ui().PointerMove({900, 480});
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    ui().PointerUp({900, 480});
    // Still followed, this move to the track's left end would set the value to 0.
    ui().PointerMove({170, 480});
    EXPECT_FLOAT_EQ(slider->value(), 10.0f) << "released: no more following";
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10.0f}));

    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);
    slider->SetValueWithoutNotify(4);
    // 4 of 10 puts the anchor at 0.4, so the silent setter still updates the visuals.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.4f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.4f);
    EXPECT_EQ(heard.size(), 3u);

    slider->wholeNumbers(true);
    // With whole numbers on, 6.6 is rounded to 7 and not cut to 6.
    slider->value(6.6f);
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
    slider->value(-5);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    slider->maxValue(5);
    slider->value(9);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);

    slider->direction(engine::Slider::Direction::BottomToTop);
    slider->interactable(false);
    // This press is at mid height of the track, so an upward slider that took it would leave its
    // maximum of 5.
    ui().PointerDown({220, 480});
    EXPECT_FLOAT_EQ(slider->value(), 5.0f) << "not interactable";
}

}  // namespace
