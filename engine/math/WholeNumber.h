#pragma once
// Float to integer without undefined behaviour: a value beyond the integer's range (from data,
// a huge scale or a division by nearly zero) becomes the nearest end of it, and NaN becomes 0.
#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {

template <class Int = int, class Float>
    requires(std::is_integral_v<Int> && std::is_floating_point_v<Float>)
Int ClampToInt(Float value) {
    if (std::isnan(value)) return 0;
    // The ends as floats: the largest is rounded up to a power of two, so compare with >=.
    constexpr long double lowest = static_cast<long double>(std::numeric_limits<Int>::lowest());
    constexpr long double highest = static_cast<long double>(std::numeric_limits<Int>::max());
    const long double v = static_cast<long double>(value);
    if (v <= lowest) return std::numeric_limits<Int>::lowest();
    if (v >= highest) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

}  // namespace engine
