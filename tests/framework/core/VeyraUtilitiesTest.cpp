// The facade's random numbers, random colours and hex colours.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "framework/core/Veyra.h"
#include "support/TestWorld.h"

namespace VeyraEngine {
namespace {

// Seeds the random generator the same way for each test, which makes the draws repeatable. The
// seeding stands in the constructor body and so runs after the world member has been built. The
// number tests cover ranges with values left out, down to none left; the colour tests check
// bounds, the order of draws and the parsing of hex text.
class FacadeUtilities : public ::testing::Test {
protected:
    FacadeUtilities() { engine::Random::InitState(7); }
    testing_support::TestWorld world;
};

TEST_F(FacadeUtilities, RandomNumberLessValue) {
    // The range holds just the excluded value, so nothing is left to draw and the result is 0. A 0
    // can also be a real draw, as the set below shows.
    EXPECT_EQ(Veyra::RandomNumberLessValue(3, 3, 3), 0);
    EXPECT_EQ(Veyra::RandomNumberLessValue(3, 3, 4), 3);
    EXPECT_EQ(Veyra::RandomNumberLessValue(5, 2, 5), 0) << "an empty range must not draw forever";
    std::set<int> seen;
    for (int k = 0; k < 200; ++k) {
        EXPECT_EQ(Veyra::RandomNumberLessValue(1, 2, 1), 2);
        seen.insert(Veyra::RandomNumberLessValue(0, 3, 2));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 3})) << "both ends included";
    // The upper end is the largest int, so an inclusive range must not be built by adding 1 to it.
    const int high = Veyra::RandomNumberLessValue(2147483646, 2147483647, 2147483646);
    EXPECT_EQ(high, 2147483647);
}

TEST_F(FacadeUtilities, RandomNumberLessValues) {
    EXPECT_EQ(Veyra::RandomNumberLessValues(5, 5, {}), 0);
    EXPECT_EQ(Veyra::RandomNumberLessValues(1, 3, {1, 2, 3}), 0);
    // Five exclusions for three values: the 9 lies outside the range and the 2 is repeated, so
    // comparing counts alone would mislead.
    EXPECT_EQ(Veyra::RandomNumberLessValues(1, 3, {3, 1, 2, 9, 2}), 0);
    for (int k = 0; k < 100; ++k) EXPECT_EQ(Veyra::RandomNumberLessValues(1, 3, {1, 3}), 2);
}

TEST_F(FacadeUtilities, RandomColoursStayInTheirRanges) {
    for (int k = 0; k < 100; ++k) {
        const engine::Color c = Veyra::RandomColor();
        EXPECT_TRUE(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1);
        EXPECT_EQ(c.a, 1.0f);
        const engine::Color d = Veyra::RandomColor(0.5f, 0.25f, 0.1f, 0.8f);
        // The first three arguments are upper limits, but the fourth is the lower limit of alpha,
        // which runs from 0.8 to 1.
        EXPECT_TRUE(d.r <= 0.5f && d.g <= 0.25f && d.b <= 0.1f && d.a >= 0.8f && d.a <= 1) << d.r << d.g << d.b << d.a;
    }
    // Drawn from the engine's generator, red first.
    engine::Random::InitState(11);
    const float r = engine::Random::value();
    engine::Random::InitState(11);
    EXPECT_EQ(Veyra::RandomColor().r, r);
}

TEST_F(FacadeUtilities, HexToColor) {
    struct Case {
        const char* text;
        engine::Color expected;
    };
    // Hex 80 is 128. The alpha digits CC are ignored and alpha stays 1, extra # signs are
    // accepted, and text that cannot be read gives opaque black.
    const Case cases[] = {
        {"#FF8000", {1, 128 / 255.0f, 0, 1}},
        {"FF8000CC", {1, 128 / 255.0f, 0, 1}},
        {"##ff8000", {1, 128 / 255.0f, 0, 1}},
        {"#F80", {0, 0, 0, 1}},
        {"zz0000", {0, 0, 0, 1}},
        {"", {0, 0, 0, 1}},
        {"12 456", {0, 0, 0, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(Veyra::HexToColor(c.text), c.expected) << c.text;
    EXPECT_FLOAT_EQ(Veyra::HexToColor("#FF8000").g, 0.5019608f);
}

}  // namespace
}  // namespace VeyraEngine
