/*
 * Checks that a new world counts one frame per step.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

TEST(Smoke, WorldSteps) {
    testing_support::TestWorld tw;
    tw.Step(3);
    EXPECT_EQ(tw.world().clock().frameCount, 3u);
}
