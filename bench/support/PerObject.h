#pragma once
// Reports a benchmark's time per object: `objects` handled by each iteration, shown in seconds
// per object (printed with a prefix: "7.5n" is 7.5 ns).
#include <benchmark/benchmark.h>

#include <string>

namespace bench {

inline void ReportPerObject(benchmark::State& state, double objects, const std::string& counter = "per object") {
    state.counters[counter] =
        benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace bench
