// AnimationCurve: flat outside its keys, Hermite between them, keys kept in time order, steps.
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

// Builds small curves and compares them with values that can be worked out by hand. A key is
// written as time, value, incoming tangent and outgoing tangent, while Linear and EaseInOut take a
// start time and value, then an end time and value. Comparison is exact where the answer must be a
// key's own value and has a tolerance where interpolation may round.
TEST(AnimationCurve, HoldsFlatOutsideItsKeysAndIsZeroWithoutKeys) {
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
    const AnimationCurve one{{2, 7, 1, 1}};
    EXPECT_EQ(one.Evaluate(-5), 7.0f);
    EXPECT_EQ(one.Evaluate(5), 7.0f);
    const AnimationCurve line = AnimationCurve::Linear(0, 1, 2, 5);
    EXPECT_EQ(line.Evaluate(-1), 1.0f);
    EXPECT_EQ(line.Evaluate(3), 5.0f);
    // NaN has no place before, between or after the keys. It reads as the first key's value, so it
    // does not spread into the result.
    EXPECT_EQ(line.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

TEST(AnimationCurve, HermiteBetweenKeysFollowsValuesAndTangents) {
    const AnimationCurve line = AnimationCurve::Linear(0, 1, 2, 5);
    // The slope is (5 - 1) / (2 - 0) = 2, starting from 1.
    for (float t : {0.25f, 0.5f, 1.0f, 1.75f}) EXPECT_NEAR(line.Evaluate(t), 1 + 2 * t, 1e-5f);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
    // With s = 0.25 this is 0.1875 - 0.03125.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3
    // Keys hit exactly, middle key included.
    const AnimationCurve three{{0, 0, 0, 0}, {1, 4, 0, 0}, {2, -2, 0, 0}};
    EXPECT_EQ(three.Evaluate(1), 4.0f);
    // Halfway between 4 and -2 with flat tangents the curve is at 1.
    EXPECT_LT(three.Evaluate(1.5f), 4.0f);
}

TEST(AnimationCurve, KeysAreKeptInTimeOrderAndInfiniteTangentsStep) {
    AnimationCurve curve;
    curve.AddKey(1, 10);
    // AddKey returns the index where the key landed, so the key at time 1 is pushed back each
    // time.
    EXPECT_EQ(curve.AddKey(0, 0), 0u);
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1u);
    EXPECT_EQ(curve.keys()[2].time, 1.0f);
    curve.RemoveKey(1);
    curve.RemoveKey(9);  // out of range: ignored
    EXPECT_EQ(curve.length(), 2u);

    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step{Keyframe{0, 3, 0, inf}, Keyframe{1, 9, inf, 0}};
    // An infinite tangent cannot go through the Hermite formula, so the segment holds 3 right up
    // to the next key's time.
    EXPECT_EQ(step.Evaluate(0.99f), 3.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 9.0f);
}

}  // namespace
