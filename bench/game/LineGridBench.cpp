// The chain's line checks without the rest of a frame, filed in the grid or kept unfiled and
// tested whole: where filing starts to pay (ChainLines' kFileFrom). Every frame the lines are
// placed again, a few of them moved as by the pulse, and the candidates near the head's box are
// tested against it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/LineGrid.h"

namespace {

using engine::ShapeBox;
using engine::Vector2;
using Zelvo::Wibblo::LineGrid;

void BM_LineChecks(benchmark::State& state) {
    const auto n = static_cast<std::uint32_t>(state.range(0));
    const bool filing = state.range(1) != 0;
    // A spiral from the centre, one line a segment, as the benchmark game lays out.
    std::vector<Vector2> at(n + 1);
    for (std::uint32_t i = 0; i <= n; ++i) {
        const float a = 0.35f * std::sqrt(static_cast<float>(i) * 12.0f);
        const float r = 0.3f * a;
        at[i] = {r * std::cos(a), r * std::sin(a)};
    }
    LineGrid grid;
    grid.Filing(filing);
    std::vector<std::uint32_t> near;
    std::uint32_t frame = 0, touching = 0;
    for (auto _ : state) {
        ++frame;
        for (std::uint32_t k = 0; k < std::min<std::uint32_t>(36, n); ++k) {
            const std::uint32_t i = (frame * 37 + k * 101) % n;
            at[i].x += (frame % 2 ? 0.01f : -0.01f);
        }
        for (std::uint32_t i = 0; i < n; ++i) grid.Place(i, at[i], at[i + 1]);
        const ShapeBox box{{at[0].x - 0.25f, at[0].y - 0.25f}, {at[0].x + 0.25f, at[0].y + 0.25f}};
        near.clear();
        grid.Near(box, near);
        if (filing) {
            std::sort(near.begin(), near.end());
            near.erase(std::unique(near.begin(), near.end()), near.end());
        }
        for (std::uint32_t slot : near) touching += box.Touches(grid.from(slot), grid.to(slot));
    }
    benchmark::DoNotOptimize(touching);
}
BENCHMARK(BM_LineChecks)
    ->ArgNames({"lines", "filing"})
    ->ArgsProduct({{10, 50, 100, 200, 400, 1000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
