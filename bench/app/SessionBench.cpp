// The headless game: frames per second with the offscreen renderer, and the time from start to
// the first drawn frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Session.h"
#include "engine/core/Debug.h"
#include "engine/render/backends/OffscreenBackend.h"

namespace {

wibblo::Options HeadlessOptions(const char* name) {
    wibblo::Options o;
    o.headless = true;
    o.autoplay = true;
    o.quiet = true;
    o.seed = 7;
    o.dataDir = (std::filesystem::temp_directory_path() / name).string();
    std::filesystem::remove_all(o.dataDir);
    std::filesystem::create_directories(o.dataDir);
    return o;
}

wibblo::Backends Offscreen() {
    wibblo::Backends b;
    b.render = std::make_unique<engine::OffscreenBackend>();
    b.adCloseAfter = 2;
    return b;
}

// One frame of a game the built-in player is playing, drawn into the offscreen picture.
void BM_HeadlessFrameOffscreen(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    const wibblo::Options options = HeadlessOptions("wibblo_bench_frames");
    wibblo::Session session(options, {}, Offscreen());
    if (!session.Start()) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    // Into the game: past the menu and the start press.
    while (session.games().phase() != wibblo::GamePhase::Playing && session.frame() < 600)
        session.Frame(wibblo::Session::kHeadlessFrameSeconds);
    for (auto _ : state) session.Frame(wibblo::Session::kHeadlessFrameSeconds);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(options.dataDir);
    engine::Debug::SetConsoleOutput(true);
}
BENCHMARK(BM_HeadlessFrameOffscreen)->Unit(benchmark::kMillisecond);

// From nothing to the first picture: the world, the scene load and one drawn frame.
void BM_StartToFirstDrawnFrame(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    const wibblo::Options options = HeadlessOptions("wibblo_bench_start");
    for (auto _ : state) {
        wibblo::Session session(options, {}, Offscreen());
        if (!session.Start()) {
            state.SkipWithError("the game scene did not load");
            break;
        }
        session.Frame(wibblo::Session::kHeadlessFrameSeconds);
        benchmark::DoNotOptimize(session.frame());
    }
    std::filesystem::remove_all(options.dataDir);
    engine::Debug::SetConsoleOutput(true);
}
BENCHMARK(BM_StartToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
