// The headless game: frames per second with the offscreen renderer, heap allocations per frame
// in steady play (the app's autoplay and probes included), and the time from start to the first
// drawn frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Session.h"
#include "engine/backends/render_offscreen/OffscreenBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "game/Circle.h"
#include "game/FindFirst.h"
#include "game/GameManager.h"
#include "support/AllocationCounter.h"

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

// Into the game: past the menu and the start press.
void PlayUntilStarted(wibblo::Session& session) {
    while (session.games().phase() != wibblo::GamePhase::Playing && session.frame() < 600)
        session.Frame(wibblo::Session::kHeadlessFrameSeconds);
}

// Frames of games the built-in player is playing, drawn into the offscreen picture. The same
// 3,000 frames every time (seed 7: the first game, its ending and the next game's start), so
// that runs of different builds compare.
void BM_HeadlessFrameOffscreen(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    const wibblo::Options options = HeadlessOptions("wibblo_bench_frames");
    wibblo::Session session(options, {}, Offscreen());
    if (!session.Start()) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    PlayUntilStarted(session);
    for (auto _ : state) session.Frame(wibblo::Session::kHeadlessFrameSeconds);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(options.dataDir);
    engine::Debug::SetConsoleOutput(true);
}
BENCHMARK(BM_HeadlessFrameOffscreen)->Iterations(3000)->Unit(benchmark::kMillisecond);

// What a frame of play changes: when none of it changed for a while, play is steady.
struct PlayState {
    const void* game = nullptr;
    int point = 0;
    std::size_t chain = 0, objects = 0, loose = 0;  // loose: circles that can still be eaten
    wibblo::GamePhase phase = wibblo::GamePhase::Menu;
    bool operator==(const PlayState&) const = default;
};

PlayState StateOf(wibblo::Session& session) {
    PlayState s;
    const auto* gm = Zelvo::Wibblo::FindFirst<Zelvo::Wibblo::GameManager>();
    s.game = gm;
    s.phase = session.games().phase();
    s.objects = session.world().objects().size();
    if (!gm) return s;
    s.point = gm->point;
    s.chain = gm->listCirles.size();
    for (const engine::MonoBehaviour* b : session.world().behaviours())
        if (const auto* c = dynamic_cast<const Zelvo::Wibblo::Circle*>(b))
            if (!c->isOnSnake && c->_collider && c->_collider->enabled()) ++s.loose;
    return s;
}

// Heap allocations of whole app frames (input, autoplay, the world's frame, the probes, the
// offscreen picture) over three games. A frame is steady when play is under way and nothing
// happened in it or in the second before it (no circle eaten, joined, spawned or removed, no
// score or phase change): the events and their tweens are counted apart.
void BM_SteadyPlayAllocations(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    const wibblo::Options options = HeadlessOptions("wibblo_bench_allocations");
    constexpr int kSettleFrames = 60;
    std::size_t steadyFrames = 0, steadyAllocations = 0, eventFrames = 0, eventAllocations = 0, worstSteady = 0;
    for (auto _ : state) {
        wibblo::Session session(options, {}, Offscreen());
        if (!session.Start()) {
            state.SkipWithError("the game scene did not load");
            return;
        }
        PlayUntilStarted(session);
        PlayState before = StateOf(session);
        int unchanged = 0;
        for (int frame = 0; frame < 3 * 60 * 60 && session.games().finished() < 3; ++frame) {
            const std::size_t count = bench::AllocationCount();
            session.Frame(wibblo::Session::kHeadlessFrameSeconds);
            const std::size_t made = bench::AllocationCount() - count;
            const PlayState after = StateOf(session);
            unchanged = after == before ? unchanged + 1 : 0;
            if (unchanged > kSettleFrames && after.phase == wibblo::GamePhase::Playing) {
                ++steadyFrames;
                steadyAllocations += made;
                worstSteady = std::max(worstSteady, made);
            } else {
                ++eventFrames;
                eventAllocations += made;
            }
            before = after;
        }
    }
    auto per = [](std::size_t a, std::size_t n) { return n ? static_cast<double>(a) / static_cast<double>(n) : 0.0; };
    state.counters["allocs/steady frame"] = per(steadyAllocations, steadyFrames);
    state.counters["worst steady frame"] = static_cast<double>(worstSteady);
    state.counters["steady frames"] = static_cast<double>(steadyFrames);
    state.counters["allocs/other frame"] = per(eventAllocations, eventFrames);
    state.counters["other frames"] = static_cast<double>(eventFrames);
    std::filesystem::remove_all(options.dataDir);
    engine::Debug::SetConsoleOutput(true);
}
BENCHMARK(BM_SteadyPlayAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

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
