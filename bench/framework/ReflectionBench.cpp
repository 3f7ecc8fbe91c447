// Finding a type by name: from the cache, and a full two-pass search (a name that exists
// nowhere, which is never cached), over the registry of every linked layer.
#include <benchmark/benchmark.h>

#include "framework/reflection/ReflectionUtils.h"

namespace {

using VeyraEngine::Utils::ReflectionUtils;

void BM_FindTypeCached(benchmark::State& state) {
    ReflectionUtils::FindType("Toast");
    for (auto _ : state) benchmark::DoNotOptimize(ReflectionUtils::FindType("Toast"));
}
BENCHMARK(BM_FindTypeCached)->Unit(benchmark::kNanosecond);

void BM_FindTypeUncached(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReflectionUtils::FindType("NoSuchType"));
    state.SetLabel(std::to_string(ReflectionUtils::LoadedModuleNames().size()) + " modules");
}
BENCHMARK(BM_FindTypeUncached)->Unit(benchmark::kMicrosecond);

}  // namespace
