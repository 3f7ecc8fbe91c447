// ClampToInt: floats to whole numbers cut toward zero, saturating at the ends, NaN to zero.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/math/WholeNumber.h"

namespace {

using engine::ClampToInt;

// Converts values at and around the limits of several integer types. In C++ a plain cast of a
// floating value that does not fit the target is undefined, so the edges matter more than ordinary
// numbers.
TEST(ClampToInt, CutsTowardZeroAndSaturatesAtTheEnds) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<double, int>> cases = {{2.9, 2},
                                                       {-2.9, -2},
                                                       {0.0, 0},
                                                       {std::nan(""), 0},
                                                       {inf, kMax},
                                                       {-inf, kMin},
                                                       {1e300, kMax},
                                                       {2147483647.0, kMax},
                                                       {2147483648.0, kMax},
                                                       {-2147483648.0, kMin},
                                                       {-2147483649.0, kMin},
                                                       {2147483646.5, 2147483646}};
    // 2147483646.5 must still be cut to 2147483646, which shows that the upper limit is not
    // applied too early, while 2147483648.0 is the first whole number past it.
    for (const auto& [value, expected] : cases) EXPECT_EQ(ClampToInt(value), expected) << value;
    EXPECT_EQ(ClampToInt(3e9f), kMax);
    EXPECT_EQ((ClampToInt<std::int64_t>(1e19)), std::numeric_limits<std::int64_t>::max());
    // This double is 2^63, one more than the largest int64. That largest value has no exact double
    // and rounds up to 2^63, so a check for "greater than max" would let this one through to the
    // cast.
    EXPECT_EQ((ClampToInt<std::int64_t>(9.2233720368547758e18)), std::numeric_limits<std::int64_t>::max());
    // Saturates at 255, where wrapping round would give 44.
    EXPECT_EQ((ClampToInt<std::uint8_t>(300.0)), 255);
    EXPECT_EQ((ClampToInt<std::uint8_t>(-1.0)), 0);
    // The same edge for unsigned 64 bits: the double is 2^64, one past the maximum.
    EXPECT_EQ((ClampToInt<std::uint64_t>(1.8446744073709552e19)), std::numeric_limits<std::uint64_t>::max());
}

}  // namespace
