#pragma once
// Counts heap allocations so benchmarks can report allocations per frame.
#include <cstddef>

namespace bench {
std::size_t AllocationCount();
}
