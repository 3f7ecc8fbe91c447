// Shakes, punches and paths: back to the start scale, dying down, waypoints at one eased speed.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::Vector3;
namespace Tweens = engine::Tweens;
using tween_tests::ExpectExactly;
using tween_tests::ExpectNear;

class ShakeAndPathTest : public tween_tests::TweenFixture {};

// Shakes and punches move the scale about and leave it exactly where it started; z stays put.
TEST_F(ShakeAndPathTest, ShakesAndPunchesEndAtTheOriginalScale) {
    const Vector3 start{0.5f, 0.7f, 0};
    const struct {
        std::string name;
        float duration;
        std::function<Tween()> make;
    } cases[] = {
        {"shake, fading out", 2.0f, [&] { return Tweens::ShakeScale(t, 2.0f, 1.0f, 10, 90.0f, true); }},
        {"shake, steady", 0.6f, [&] { return Tweens::ShakeScale(t, 0.6f, 1.0f, 10, 90.0f, false); }},
        {"shake, one line", 0.5f, [&] { return Tweens::ShakeScale(t, 0.5f, 0.5f, 20, 0.0f, true); }},
        {"punch", 1.0f,
         [&] {
             return Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 1.0f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.localScale(start);
        std::vector<float> deviation;
        int completed = 0;
        c.make()
            .OnUpdate([&] {
                const Vector3 s = t.localScale();
                EXPECT_EQ(s.z, 0.0f);
                deviation.push_back((s - start).magnitude());
            })
            .OnComplete([&] { ++completed; });
        tw.Step(Frames(c.duration));
        EXPECT_EQ(completed, 1);
        ExpectExactly(t.localScale(), start);
        ASSERT_GT(deviation.size(), 10u);
        EXPECT_GT(*std::max_element(deviation.begin(), deviation.end()), 0.2f);
    }
}

TEST_F(ShakeAndPathTest, FadingShakeDiesDown) {
    t.localScale({1, 1, 1});
    std::vector<float> deviation;
    Tweens::ShakeScale(t, 2.0f).OnUpdate([&] { deviation.push_back((t.localScale() - Vector3{1, 1, 1}).magnitude()); });
    tw.Step(Frames(2.0));
    // Averages the half-open range [from, to). An empty range gives 0/0, and the comparison below
    // then fails because NaN is never greater.
    const auto mean = [&](std::size_t from, std::size_t to) {
        float sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += deviation[i];
        return sum / static_cast<float>(to - from);
    };
    const std::size_t n = deviation.size();
    // Compares the first quarter with the last; 120 samples give 0 to 29 against 90 to 119.
    EXPECT_GT(mean(0, n / 4), 2.0f * mean(3 * n / 4, n));
}

// Distance along the polyline of a point lying on it, or -1.
float ArcLengthOf(Vector3 p, const std::vector<Vector3>& points) {
    // Projects p onto each segment in turn and takes the first that passes within 1e-4 of it. For
    // (3, 2, 0) on the path below, the first leg misses by 2 and adds its length 3; the second
    // matches at u = 0.5 of 4, giving 5. Where a path meets itself, the earlier distance wins.
    float along = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 a = points[i - 1], ab = points[i] - a;
        const float length = ab.magnitude();
        const float u = length > 0 ? std::clamp(Vector3::Dot(p - a, ab) / (length * length), 0.0f, 1.0f) : 0.0f;
        if ((a + ab * u - p).magnitude() < 1e-4f) return along + u * length;
        along += length;
    }
    return -1;
}

// Linear: every frame covers the same distance along the path, through each corner in turn.
TEST_F(ShakeAndPathTest, PathPassesEveryWaypointInOrderAtOneSpeed) {
    const std::vector<Vector3> waypoints{{3, 0, 0}, {3, 4, 0}, {0, 4, 0}, {0, 6, 0}};
    // The path sets out from the transform's own position, here the origin, so that point goes in
    // front of the waypoints.
    std::vector<Vector3> chain{{0, 0, 0}};
    chain.insert(chain.end(), waypoints.begin(), waypoints.end());
    std::vector<float> along;
    int completed = 0;
    Tweens::Path(t, waypoints, 1.2f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { along.push_back(ArcLengthOf(t.position(), chain)); })
        .OnComplete([&] { ++completed; });
    tw.Step(Frames(1.2));
    EXPECT_EQ(completed, 1);
    ExpectExactly(t.position(), Vector3(0, 6, 0));
    // One update per frame, the completing one included: 72 samples.
    ASSERT_EQ(along.size(), static_cast<std::size_t>(Frames(1.2)));
    const float step = 12.0f / static_cast<float>(Frames(1.2));  // the path is 12 units long
    for (std::size_t i = 0; i < along.size(); ++i) {
        ASSERT_GE(along[i], 0.0f) << "sample " << i << " is off the path";
        // Each frame covers 12/72 of a unit, and sample i is taken after i + 1 frames. The corners
        // at 3, 7 and 10 units thus fall on frames 18, 42 and 60.
        EXPECT_NEAR(along[i], step * static_cast<float>(i + 1), 1e-3f) << "sample " << i;
    }
}

// The ease applies to the path as a whole: out-quad is three quarters along at half time.
TEST_F(ShakeAndPathTest, PathIsEasedAsAWhole) {
    t.position({0, 0, 0});
    // No ease is set, so this also pins the default as out-quad. Half time gives 0.75 of 12 units,
    // or 9: 3 and 4 for the first two legs, then 2 into the third, at (1, 4, 0).
    Tweens::Path(t, {{3, 0, 0}, {3, 4, 0}, {0, 4, 0}, {0, 6, 0}}, 1.0f);
    tw.Step(Frames(0.5));
    ExpectNear(t.position(), {1, 4, 0}, 1e-3f);
}

// Repeated points divide by no zero length; no waypoints hold the transform and still complete.
TEST_F(ShakeAndPathTest, DegeneratePaths) {
    t.position({4, 5, 0});
    bool finite = true;
    Tweens::Path(t, {{4, 5, 0}, {4, 5, 0}, {7, 5, 0}, {7, 5, 0}}, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
        finite = finite && std::isfinite(t.position().x);
    });
    tw.Step(Frames(0.25));
    ExpectNear(t.position(), {5.5f, 5, 0});
    tw.Step(Frames(0.25));
    EXPECT_TRUE(finite);
    ExpectExactly(t.position(), Vector3(7, 5, 0));

    int completed = 0;
    Tweens::Path(t, {}, 0.3f).OnComplete([&] { ++completed; });
    tw.Step(Frames(0.3));
    EXPECT_EQ(completed, 1);
    ExpectExactly(t.position(), Vector3(7, 5, 0));
}

TEST_F(ShakeAndPathTest, PathStartsWhereTheTransformIsWhenItStarts) {
    Tweens::Path(t, {{2, 0, 0}}, 0.5f).SetDelay(0.2f).SetEase(Ease::Linear);
    tw.Step(2);
    // Moves the transform during the delay. Half of the way from 1 to 2 is 1.5; a start point
    // taken at creation would give 1.
    t.position({1, 0, 0});
    // The 2 frames already stepped are taken off the delay's 12, then 15 more reach half time.
    tw.Step(Frames(0.2) - 2 + Frames(0.25));
    ExpectNear(t.position(), {1.5f, 0, 0});
}

}  // namespace
