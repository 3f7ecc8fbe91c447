#pragma once
// A test world with the facade running, and a recorder of what one float interpolation does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/core/Veyra.h"
#include "support/TestWorld.h"

namespace VeyraEngine::Interpolations::testing {

// Values the setter received and callbacks fired, each with its frame number.
struct Recorder {
    std::function<std::uint64_t()> frameNow = [] { return engine::Time::frameCount(); };
    std::vector<float> values;
    std::vector<std::uint64_t> valueFrames;
    std::vector<std::string> events;
    std::vector<std::uint64_t> eventFrames;

    void Event(const std::string& name) {
        events.push_back(name);
        eventFrames.push_back(frameNow());
    }
    Interpolation<float>::Setter Setter() {
        return [this](float v) {
            values.push_back(v);
            valueFrames.push_back(frameNow());
        };
    }
    // Start, complete and terminate callbacks that record themselves.
    void Watch(Interpolation<float>& i) {
        i.StartCallback([this](Interpolable&) { Event("start"); });
        i.OnComplete([this](Interpolable&) { Event("complete"); });
        i.TerminateCallback([this](Interpolable&) { Event("terminate"); });
    }
};

// An interpolation from the facade whose setter and callbacks `r` records.
inline std::shared_ptr<Interpolation<float>> MakeRecorded(Recorder& r, float from, float to, float duration) {
    auto i = Veyra::To<float>(from, to, duration, r.Setter());
    r.Watch(*i);
    return i;
}

class InterpolationFixture : public ::testing::Test {
protected:
    InterpolationFixture() { Veyra::Instance(); }

    std::shared_ptr<Interpolation<float>> Make(Recorder& r, float from, float to, float duration) {
        return MakeRecorded(r, from, to, duration);
    }

    const InterpolationPool<float>* FloatPool() const { return Veyra::interpolationManager()->PoolOf<float>(); }

    testing_support::TestWorld world;
};

}  // namespace VeyraEngine::Interpolations::testing
