// Easing: exact ends, known values, custom curves, and the rule for each value type.
#include "framework/interpolations/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/RectOffset.h"

namespace VeyraEngine::Interpolations {
namespace {

using engine::AnimationCurve;
using engine::Color;
using engine::Quaternion;
using engine::Rect;
using engine::Vector3;

// Reaches ease types by number, for looping over them and for passing values such as 42 and -1
// that lie outside the looped range.
EaseTypes TypeOf(int code) { return static_cast<EaseTypes>(code); }

// Two keys at times 0 and 1 with the same value and zero tangents, so the curve yields that value
// at whatever time a test asks for.
AnimationCurve FlatCurve(float value) { return AnimationCurve{{0, value, 0, 0}, {1, value, 0, 0}}; }

TEST(Easing, EveryCurveLandsExactlyOnItsEnds) {
    // Pairs whose difference does not round-trip in float: from + (to - from) != to.
    const float ends[][2] = {{0.1f, 0.7f}, {1e8f, 1.0f}, {-3.3f, 17.9f}, {5.0f, 5.0f}};
    for (int code = 0; code <= 41; ++code) {
        if (code == 1) continue;
        // For 1e8 to 1 the float difference rounds to -1e8, and adding it back gives 0 instead of
        // 1. The ends therefore have to be returned as they are, not computed.
        for (const auto& e : ends) {
            SCOPED_TRACE("ease type " + std::to_string(code) + " from " + std::to_string(e[0]));
            for (float t : {0.0f, -0.2f}) EXPECT_EQ(Easing::Ease<float>(TypeOf(code), e[0], e[1], t), e[0]);
            // Times past either end count as the end itself, even for curves that overshoot in
            // between.
            for (float t : {1.0f, 1.05f}) EXPECT_EQ(Easing::Ease<float>(TypeOf(code), e[0], e[1], t), e[1]);
        }
    }
}

TEST(Easing, KnownValuesOfTheCurves) {
    struct Case {
        EaseTypes type;
        float from, to, time, expected, tolerance;
    };
    // The quad rows can be checked by hand at 0.25: in gives 0.0625, out gives 0.25 * 1.75 =
    // 0.4375, in-out gives 2 * 0.0625 = 0.125, and out-in is half of out at 0.5, 0.75 / 2 = 0.375,
    // each times 10. The last two rows show that unknown types ease linearly.
    const Case cases[] = {
        {EaseTypes::Linear, 0, 10, 0.25f, 2.5f, 0},
        {EaseTypes::QuadIn, 0, 10, 0.25f, 0.625f, 0},
        {EaseTypes::QuadOut, 0, 10, 0.25f, 4.375f, 0},
        {EaseTypes::QuadInOut, 0, 10, 0.25f, 1.25f, 0},
        {EaseTypes::QuadOutIn, 0, 10, 0.25f, 3.75f, 0},
        {EaseTypes::CubicIn, 0, 1, 0.5f, 0.125f, 0},
        {EaseTypes::QuintOut, 0, 1, 0.5f, 0.96875f, 1e-6f},
        {EaseTypes::SineIn, 0, 1, 0.5f, 1.0f - std::cos(0.5f * 1.5707964f), 1e-6f},
        {EaseTypes::ExpoIn, 0, 1, 0.5f, 0.03125f, 1e-7f},
        {EaseTypes::CircIn, 0, 1, 0.6f, 0.2f, 1e-6f},
        {EaseTypes::BackIn, 0, 1, 0.5f, -0.0876975f, 1e-6f},
        {EaseTypes::BackOut, 0, 1, 0.5f, 1.0876975f, 1e-6f},
        {EaseTypes::BounceOut, 0, 1, 0.5f, 0.765625f, 1e-7f},
        {EaseTypes::BounceIn, 0, 1, 0.5f, 0.234375f, 1e-7f},
        {EaseTypes::ElasticOut, 0, 1, 0.1f, 1.25f, 1e-5f},
        {EaseTypes::ElasticIn, 0, 1, 0.9f, -0.25f, 1e-5f},
        {TypeOf(42), 0, 10, 0.25f, 2.5f, 0},
        {TypeOf(-1), 0, 10, 0.25f, 2.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ease type " + std::to_string(static_cast<int>(c.type)));
        // A tolerance of 0 demands the exact value, which works for the rows whose results are
        // short binary fractions. Rows with a tolerance allow for rounding.
        EXPECT_NEAR(Easing::Ease<float>(c.type, c.from, c.to, c.time), c.expected, c.tolerance);
    }
}

TEST(Easing, InOutShapesMeetAtTheMiddleAndStayMonotonicForQuad) {
    for (EaseTypes type : {EaseTypes::QuadInOut, EaseTypes::QuadOutIn, EaseTypes::CubicInOut}) {
        EXPECT_FLOAT_EQ(Easing::Ease<float>(type, 0, 10, 0.5f), 5.0f);
        // Starts at the from value, so the first step may not dip below the start either.
        float previous = 0;
        for (int i = 1; i <= 100; ++i) {
            const float v = Easing::Ease<float>(type, 0, 10, i / 100.0f);
            // Equal neighbours are allowed, because these curves flatten out at their ends or in
            // the middle.
            EXPECT_GE(v, previous);
            previous = v;
        }
    }
}

TEST(Easing, CustomCurveFactorIsClampedAndExactAtItsEnds) {
    const AnimationCurve above = FlatCurve(1.3f), below = FlatCurve(-0.5f), half = FlatCurve(0.5f);
    // Unclamped, a factor of 1.3 would give 0.1 + 0.6 * 1.3 = 0.88, and -0.5 would give -0.2.
    // Clamped to 1 and 0, they must return the ends themselves, without rounding.
    EXPECT_EQ(Easing::Ease<float>(EaseTypes::Custom, 0.1f, 0.7f, 0.4f, &above), 0.7f);
    EXPECT_EQ(Easing::Ease<float>(EaseTypes::Custom, 0.1f, 0.7f, 0.4f, &below), 0.1f);
    EXPECT_FLOAT_EQ(Easing::Ease<float>(EaseTypes::Custom, 0, 8, 0.4f, &half), 4.0f);
    EXPECT_EQ(Easing::Ease<Vector3>(EaseTypes::Custom, {0.1f, 0, 0}, {0.7f, 2, 3}, 0.4f, &above),
              (Vector3{0.7f, 2, 3}));
    // Position and size both go halfway: x from 0 to 10 gives 5, width from 2 to 4 gives 3, height
    // from 2 to 6 gives 4. The time of 0.3 plays no part with a flat curve.
    const Rect r = Easing::Ease<Rect>(EaseTypes::Custom, {0, 0, 2, 2}, {10, 20, 4, 6}, 0.3f, &half);
    EXPECT_EQ(r, (Rect{5, 10, 3, 4}));
}

TEST(Easing, CustomWithoutCurveJumpsForFloatAndIsLinearForOtherTypes) {
    // A float goes straight to its end value at a quarter of the time, where the vector below is
    // only a quarter of the way. Code that forgets the curve sees different results by type.
    EXPECT_EQ(Easing::Ease<float>(EaseTypes::Custom, 0, 10, 0.25f), 10.0f);
    EXPECT_EQ(Easing::Ease<Vector3>(EaseTypes::Custom, {0, 0, 0}, {4, 8, 12}, 0.25f), (Vector3{1, 2, 3}));
    EXPECT_EQ(Easing::Ease<Color>(EaseTypes::Custom, {0, 0, 0, 0}, {1, 1, 1, 1}, 0.5f),
              (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(Easing, IntTruncatesTowardZeroAndKeepsLargeEndsExact) {
    EXPECT_EQ(Easing::Ease<int>(EaseTypes::Linear, 0, 10, 0.55f), 5);
    // The eased value is -5.5; rounding down would give -6, cutting off the fraction gives -5.
    EXPECT_EQ(Easing::Ease<int>(EaseTypes::Linear, 0, -10, 0.55f), -5);
    EXPECT_EQ(Easing::Ease<int>(EaseTypes::Linear, 0, 3, 0.99f), 2);
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold. Passing the end through
    // float would turn it into 16777216.
    EXPECT_EQ(Easing::Ease<int>(EaseTypes::QuadIn, 16777217, 3, 0.0f), 16777217);
    EXPECT_EQ(Easing::Ease<int>(EaseTypes::QuadIn, 3, 16777217, 1.0f), 16777217);
    // An overshooting curve near int's limits saturates instead of overflowing.
    EXPECT_EQ(Easing::Ease<int>(EaseTypes::BackOut, 0, 2147483647, 0.5f), 2147483647);
}

TEST(Easing, ColourRectangleAndVectorsEaseEveryComponent) {
    // Channels are not limited to the range 0 to 1: halfway to -1 stays at -0.5.
    EXPECT_EQ(Easing::Ease<Color>(EaseTypes::Linear, {0, 0, 0, 0}, {2, -1, 1, 1}, 0.5f), (Color{1, -0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Easing::Ease<Rect>(EaseTypes::Linear, {0, 0, 0, 0}, {2, 4, 6, 8}, 0.5f), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(Easing::Ease<engine::Vector2>(EaseTypes::QuadIn, {0, 0}, {10, -10}, 0.5f),
              (engine::Vector2{2.5f, -2.5f}));
    EXPECT_EQ(Easing::Ease<engine::Vector4>(EaseTypes::Linear, {0, 0, 0, 0}, {4, 4, 4, 4}, 0.25f),
              (engine::Vector4{1, 1, 1, 1}));
}

TEST(Easing, QuaternionModes) {
    const Quaternion a = Quaternion::AngleAxis(0, {0, 0, 1}), b = Quaternion::AngleAxis(90, {0, 0, 1});
    // Halfway between 0 and 90 degrees the components are about z 0.354 and w 0.854, a length of
    // about 0.92. A renormalised result would have length 1 and fail the check below.
    const Quaternion fast = Easing::Ease<Quaternion>(EaseTypes::Linear, a, b, 0.5f, nullptr, RotationModes::Fast);
    EXPECT_LT(std::sqrt(Quaternion::Dot(fast, fast)), 0.99f);  // component blend, not renormalised

    const Quaternion from = Quaternion::Euler(0, 0, 350), to = Quaternion::Euler(0, 0, 10);
    // The short way from 350 to 10 degrees passes through 0. This mode blends the angles
    // themselves, (350 + 10) / 2 = 180, and so takes the long way round. An unknown mode such as 7
    // does the same.
    for (RotationModes mode : {RotationModes::Around360, static_cast<RotationModes>(7)}) {
        const Quaternion half = Easing::Ease<Quaternion>(EaseTypes::Linear, from, to, 0.5f, nullptr, mode);
        EXPECT_NEAR(half.eulerAngles().z, 180.0f, 1e-3f);
    }
    const Quaternion tilted = Quaternion::Euler(30, 200, 10);
    // Compared for equality, so the end rotation must come back as given; a trip through angles
    // and back could change its last digits.
    EXPECT_EQ(Easing::Ease<Quaternion>(EaseTypes::ElasticOut, from, tilted, 1.0f), tilted);
    EXPECT_EQ(Easing::Ease<Quaternion>(EaseTypes::ElasticOut, tilted, from, -0.5f), tilted);
    const AnimationCurve full = FlatCurve(1.0f);
    // No mode is passed, so this runs the default one. A curve factor of 1 must land on b, within
    // a thousandth of a degree.
    const Quaternion custom = Easing::Ease<Quaternion>(EaseTypes::Custom, a, b, 0.3f, &full);
    EXPECT_NEAR(Quaternion::Angle(custom, b), 0.0f, 1e-3f);
}

TEST(Easing, DoubleColorEasesBothColoursAndRefusesOtherIndices) {
    // The two colours run in opposite directions and meet at grey, while alpha is 1 at both ends
    // and must stay there.
    const DoubleColor from{{0, 0, 0, 1}, {1, 1, 1, 1}}, to{{1, 1, 1, 1}, {0, 0, 0, 1}};
    const DoubleColor half = Easing::Ease<DoubleColor>(EaseTypes::Linear, from, to, 0.5f);
    EXPECT_EQ(half[0], (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(half[1], (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_THROW((void)half[2], std::out_of_range);
    // A negative index has to be refused as well, not only one past the second colour.
    EXPECT_THROW((void)half[-1], std::out_of_range);
}

TEST(Easing, TypesWithoutARuleGiveTheDefaultValue) {
    // A type without an easing rule compiles and returns its default value instead of failing.
    // Even time 1, as in the next check, does not return the end value.
    EXPECT_EQ(Easing::Ease<std::string>(EaseTypes::Linear, "a", "b", 0.5f), "");
    EXPECT_EQ(Easing::Ease<engine::RectOffset>(EaseTypes::Linear, {1, 2, 3, 4}, {5, 6, 7, 8}, 1.0f),
              engine::RectOffset{});
}

}  // namespace
}  // namespace VeyraEngine::Interpolations

namespace {

// A float takes the inline path for the common curves, a vector's components the table: the two
// must agree bit for bit.
TEST(EasingInline, CommonCurvesMatchTheTable) {
    using VeyraEngine::Interpolations::EaseTypes;
    using VeyraEngine::Interpolations::Easing;
    for (EaseTypes type : {EaseTypes::Linear, EaseTypes::QuadIn, EaseTypes::QuadOut, EaseTypes::QuadInOut,
                           EaseTypes::CubicIn, EaseTypes::CubicOut, EaseTypes::CubicInOut}) {
        // Times run from 0.001 to 0.999; the ends are left out here because they are returned
        // directly and have their own test.
        for (int k = 1; k < 1000; ++k) {
            const float t = static_cast<float>(k) / 1000.0f;
            // Only x carries the float's range, and y stays at 0, so x must equal what the float
            // call returns for the same ends and time.
            const engine::Vector2 vector = Easing::Ease<engine::Vector2>(type, {-0.3f, 0}, {7.1f, 0}, t);
            // ASSERT stops at the first mismatch, where EXPECT could report up to 7 * 999 of them.
            // The comparison is exact, with no tolerance.
            ASSERT_EQ(Easing::Ease<float>(type, -0.3f, 7.1f, t), vector.x)
                << "type " << static_cast<int>(type) << " at " << t;
        }
    }
}

}  // namespace
