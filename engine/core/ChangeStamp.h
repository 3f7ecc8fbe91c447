#pragma once
// Change stamps for caches of derived values: a setter that stamps its object takes a number
// above every one taken before, anywhere. A cache keeps the stamps its inputs had and compares
// them: equal stamps mean unchanged inputs, even where an input may have been swapped for another
// object, since no two changes share a stamp.
#include <cstdint>

namespace engine {

namespace detail {
inline std::uint64_t lastChangeStamp = 0;
}

inline std::uint64_t NextChangeStamp() { return ++detail::lastChangeStamp; }

}  // namespace engine
