// Eases: exact and continuous at both ends, known values, which curves rise and which overshoot.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EaseProgress;

// Turns the index into the curve's name for the test listing. GoogleTest accepts only unique names
// of letters, digits and underscores, so EaseName has to keep to that.
std::string NameOf(const ::testing::TestParamInfo<int>& info) {
    return std::string(engine::EaseName(static_cast<Ease>(info.param)));
}

class EveryEase : public ::testing::TestWithParam<int> {
protected:
    Ease ease = static_cast<Ease>(GetParam());
};

// Bit-exact ends, held outside [0, 1], and no jump on the first or last frame.
TEST_P(EveryEase, ExactAndContinuousAtBothEnds) {
    EXPECT_EQ(EaseProgress(ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseProgress(ease, 1.0f), 1.0f);
    EXPECT_EQ(EaseProgress(ease, -0.2f), 0.0f);
    EXPECT_EQ(EaseProgress(ease, 1.05f), 1.0f);
    // NaN compares false with either bound, so a range check need not catch it; the answer
    // expected is 0.
    EXPECT_EQ(EaseProgress(ease, std::nanf("")), 0.0f);
    // A jump of 1/1024 (the plain expo and elastic formulas) fails this; circ's square root ends
    // steeply and gets more room.
    const bool steep = engine::EaseName(ease).find("Circ") != std::string_view::npos;
    // Near its steep end circ behaves like sqrt(2t): at 1e-6 that is about 0.0014, within 3e-3 but
    // far over 1e-4.
    const float tolerance = steep ? 3e-3f : 1e-4f;
    EXPECT_NEAR(EaseProgress(ease, 1e-6f), 0.0f, tolerance);
    EXPECT_NEAR(EaseProgress(ease, 1.0f - 1e-6f), 1.0f, tolerance);
}

INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, ::testing::Range(0, engine::kEaseCount), NameOf);

// All but the back, elastic and bounce curves rise steadily and stay inside [0, 1].
using PlainEase = EveryEase;
// The alias shares the fixture but counts as a suite of its own, so it can take a shorter range.
TEST_P(PlainEase, RisesWithinRange) {
    float last = 0.0f;
    for (int i = 1; i <= 1000; ++i) {
        const float v = EaseProgress(ease, static_cast<float>(i) / 1000.0f);
        // The slack allows for float rounding between neighbouring samples; the upper bound has
        // none.
        ASSERT_GE(v, last - 1e-6f) << "at " << i / 1000.0;
        ASSERT_LE(v, 1.0f);
        last = v;
    }
}

// Relies on the enum's order: the range stops just before InBack, so a curve placed ahead of it
// must rise steadily.
INSTANTIATE_TEST_SUITE_P(Ease, PlainEase, ::testing::Range(0, static_cast<int>(Ease::InBack)), NameOf);

TEST(Ease, KnownValues) {
    const struct {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 31.0f / 1023.0f},
        {Ease::OutExpo, 0.5f, 992.0f / 1023.0f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseProgress(c.ease, c.t), c.expected, 1e-5f) << engine::EaseName(c.ease) << " at " << c.t;
}

TEST(Ease, OvershootingCurvesLeaveTheRange) {
    auto extremes = [](Ease e) {
        // Starting from 0 and 1, the pair moves only when a sample falls outside the range.
        float lo = 0, hi = 1;
        for (int i = 0; i <= 1000; ++i) {
            const float v = EaseProgress(e, static_cast<float>(i) / 1000.0f);
            lo = std::fmin(lo, v);
            hi = std::fmax(hi, v);
        }
        return std::pair{lo, hi};
    };
    EXPECT_GT(extremes(Ease::OutBack).second, 1.05f);
    EXPECT_LT(extremes(Ease::InBack).first, -0.05f);
    EXPECT_GT(extremes(Ease::OutElastic).second, 1.1f);
    EXPECT_LT(extremes(Ease::InElastic).first, -0.1f);
}

}  // namespace

// The common curves are stepped inline; they must give what the table gives, bit for bit.
TEST(Ease, InlineCurvesMatchTheTable) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                      Ease::InOutCubic}) {
        for (int k = 1; k < 1000; ++k) {
            const float t = static_cast<float>(k) / 1000.0f;
            ASSERT_EQ(engine::EaseProgress(ease, t), engine::detail::EaseCurve(ease, t))
                << engine::EaseName(ease) << " at " << t;
        }
    }
}
