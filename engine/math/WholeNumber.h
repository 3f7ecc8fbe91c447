#pragma once
// Float to integer without undefined behaviour: a value beyond the integer's range (from data,
// a huge scale or a division by nearly zero) becomes the nearest end of it, and NaN becomes 0.
#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {

template <class Int = int, class Float>
requires(std::is_integral_v<Int>&& std::is_floating_point_v<Float>) Int ClampToInt(Float value) {
    // Both ends as exact doubles: the lowest (0 or -2^n) and one past the highest (2^n).
    constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::lowest());
    constexpr double pastHighest = static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1) * 2.0;
    const double v = static_cast<double>(value);
    if (std::isnan(v)) return 0;
    if (v >= pastHighest) return std::numeric_limits<Int>::max();
    if (v <= lowest) return std::numeric_limits<Int>::lowest();
    return static_cast<Int>(value);
}

}  // namespace engine
