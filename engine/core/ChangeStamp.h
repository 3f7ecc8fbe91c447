#pragma once
// Change stamps for caches of derived values. Every setter that stamps its object takes a number
// above all those taken before, so the largest stamp of a cache's inputs moves whenever any of
// them changes, even when an input is swapped for another with an older stamp: a cache keeps
// that largest stamp and compares one integer to know it is still exact.
#include <cstdint>

namespace engine {

namespace detail {
inline std::uint64_t lastChangeStamp = 0;
}

inline std::uint64_t NextChangeStamp() { return ++detail::lastChangeStamp; }

}  // namespace engine
