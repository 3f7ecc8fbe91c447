// Replays: the cost of recording one frame (with its heap allocations, which must be none), and
// the time to encode and decode a steered 60-second game, with its size.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/Replay.h"
#include "app/ReplayRecorder.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "support/AllocationCounter.h"

namespace {

// A finger steering for a minute at 60 frames a second, resting now and then.
wibblo::Replay SteeredMinute() {
    wibblo::Replay r;
    r.width = 1080;
    r.height = 2340;
    r.pixelsPerPoint = 2.625f;
    r.score = 23;
    r.chain = 14;
    for (int i = 0; i < 3600; ++i) {
        const double t = (i / 240) % 4 == 3 ? (i / 240) * 240 : i;
        r.frames.push_back(
            {static_cast<std::uint16_t>(i % 97 == 13 ? 21 : 20), wibblo::kButtonHeld,
             static_cast<std::int16_t>(std::lround(205 + 150 * std::sin(t / 90.0) + 20 * std::sin(t / 23.0))),
             static_cast<std::int16_t>(std::lround(445 + 330 * std::cos(t / 130.0)))});
    }
    return r;
}

void BM_RecordFrame(benchmark::State& state) {
    wibblo::ReplayRecorder recorder;
    engine::InputSystem input;
    recorder.Begin({}, {});
    std::size_t frame = 0;
    bench::MeasureSteps(state, [&] {
        // The pointer as a moving finger leaves it; the recording restarts well before it is full.
        input.Restore({static_cast<float>(frame % 540), static_cast<float>((frame * 7) % 960)}, true);
        recorder.Frame(20, input, 540, 960);
        if (++frame % 60000 == 0) recorder.Begin({}, {});
    });
}
BENCHMARK(BM_RecordFrame);

void BM_EncodeMinute(benchmark::State& state) {
    const wibblo::Replay game = SteeredMinute();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string encoded = wibblo::EncodeReplay(game);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeMinute)->Unit(benchmark::kMicrosecond);

void BM_DecodeMinute(benchmark::State& state) {
    const std::string encoded = wibblo::EncodeReplay(SteeredMinute());
    for (auto _ : state) {
        const wibblo::DecodedReplay decoded = wibblo::DecodeReplay(encoded);
        benchmark::DoNotOptimize(decoded.replay->frames.data());
    }
}
BENCHMARK(BM_DecodeMinute)->Unit(benchmark::kMicrosecond);

}  // namespace
