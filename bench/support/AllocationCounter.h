#pragma once
// Counts heap allocations so benchmarks can report allocations per frame.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace bench {

std::size_t AllocationCount();

// Runs `step` once per benchmark iteration and reports its average heap allocations under `counter`.
template <class Step>
void MeasureSteps(benchmark::State& state, Step&& step, const std::string& counter = "allocs/frame") {
    std::size_t allocations = 0, steps = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        step();
        allocations += AllocationCount() - before;
        ++steps;
    }
    state.counters[counter] = steps ? static_cast<double>(allocations) / static_cast<double>(steps) : 0.0;
}

}  // namespace bench
