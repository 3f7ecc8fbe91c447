// A pass's progress from the duration's reciprocal is the float division's, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>

#include "framework/interpolations/PassTime.h"

namespace VeyraEngine::Interpolations {
namespace {

void ExpectSameAsDivision(float timer, float duration) {
    const float divided = timer / duration;
    const float multiplied = PassProgress(timer, InverseDuration(duration));
    if (std::isnan(divided)) {
        EXPECT_TRUE(std::isnan(multiplied)) << timer << " / " << duration;
    } else {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(multiplied), std::bit_cast<std::uint32_t>(divided))
            << timer << " / " << duration << " = " << divided << ", not " << multiplied;
    }
}

TEST(PassTime, ProgressIsTheDivisionsBitForBit) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nextBelow = std::nextafter(1.0f, 0.0f);
    // The ends of a pass, a step past them, durations of no length, odd timers and clocks.
    const std::pair<float, float> edges[] = {
        {0, 1},        {0, 0.7f},       {0.7f, 0.7f},   {std::nextafter(0.7f, 0.0f), 0.7f},
        {0.71f, 0.7f}, {nextBelow, 1},  {1, nextBelow}, {1, 3},
        {2, 3},        {-0.016f, 0.5f}, {0.016f, inf},  {inf, 0.5f},
        {0, 0},        {0.1f, 0},       {1e-30f, 3e7f}, {3e38f, 1e-3f},
        {1, 1e-38f},
    };
    for (const auto& [timer, duration] : edges) ExpectSameAsDivision(timer, duration);

    // Frames of 1/60 s summed as the runner sums them, over the durations of a game's fades.
    for (float duration = 0.05f; duration < 3; duration += 0.0137f)
        for (float timer = 0; timer < duration * 1.1f; timer += 1.0f / 60.0f) ExpectSameAsDivision(timer, duration);

    // Every binade: mantissas at random, timers up to a little past the duration.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> mantissa(1.0f, 2.0f), share(0.0f, 1.1f);
    std::uniform_int_distribution<int> exponent(-60, 60);
    for (int k = 0; k < 300000; ++k) {
        const float duration = std::ldexp(mantissa(random), exponent(random));
        ExpectSameAsDivision(share(random) * duration, duration);
        ExpectSameAsDivision(mantissa(random), duration);
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
}  // namespace VeyraEngine::Interpolations
