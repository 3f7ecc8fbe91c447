// Hex colours: CSS text written rounded and clamped, and read back.
#include <gtest/gtest.h>

#include "engine/math/HexColor.h"

namespace {

TEST(HexColor, CssTextRoundsClampsAndReadsBack) {
    EXPECT_EQ(engine::CssHexColor({0.192f, 0.302f, 0.475f, 0.5f}), "#314D79");  // alpha is not part of it
    EXPECT_EQ(engine::CssHexColor({-1, 2, 0.5f, 1}), "#00FF80");
    const engine::Color back = *engine::ParseHexColor(engine::CssHexColor({1, 0.2f, 0, 1}).substr(1));
    EXPECT_NEAR(back.g, 0.2f, 0.5f / 255);
}

}  // namespace
