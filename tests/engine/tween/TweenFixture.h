#pragma once
// A test world with one scene object to tween, and vector checks that print readably.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tweens.h"
#include "support/TestWorld.h"

namespace tween_tests {

class TweenFixture : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    engine::GameObject* go = tw.Create("mover");
    engine::Transform& t = go->transform();

    // Frames of the test world's fixed 1/60 s.
    static int Frames(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }
};

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Bit for bit, component by component.
inline void ExpectExactly(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

}  // namespace tween_tests
