// Debug checks on a lane's records: a record freed twice, a stale entry, a change to a freed record.
#include <gtest/gtest.h>

#include <memory>

#include "framework/interpolations/Interpolation.h"

namespace VeyraEngine::Interpolations {
namespace {

#ifndef NDEBUG
// The record is freed behind the interpolation's back (as a bookkeeping slip would): every later
// use of it stops the program with its reason instead of reading another run's record.
TEST(RunningInterpolationsDeathTest, UsingAFreedRecordStopsWithItsReason) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    RunningInterpolations<float> lane;
    auto i = std::make_shared<Interpolation<float>>(0.0f, 1.0f, 1.0f, nullptr);
    lane.Add(i, StepClock{});
    lane.Drop(0);
    EXPECT_DEATH(lane.Drop(0), "freed twice");
    EXPECT_DEATH((void)i->StartValue(), "stale entry");
    EXPECT_DEATH(i->TimeScale(2), "run that is over");
    EXPECT_DEATH(lane.Refresh(7), "never handed out");
}
#endif

}  // namespace
}  // namespace VeyraEngine::Interpolations
