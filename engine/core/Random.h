#pragma once
// The engine's global random generator: seedable, the same sequence on every machine.
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

// A small deterministic generator (PCG32); also usable as a private generator.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [0, 1).
    double NextDouble();
    // Uniform in [min, max); min when max <= min.
    int Range(int min, int max);
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);

    // Where the sequence stands: restored, the generator draws on exactly as it would have.
    struct State {
        std::uint64_t state = 0, increment = 1;
        bool operator==(const State&) const = default;
    };
    State state() const { return {state_, inc_}; }
    void Restore(State s) {
        state_ = s.state;
        inc_ = s.increment | 1u;  // the increment of this generator is always odd
    }

private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
};

class Random {
public:
    static void InitState(std::uint64_t seed);
    static float value();
    static int Range(int min, int max);
    static float Range(float min, float max);
    static Vector2 insideUnitCircle();
    static RandomGenerator& global();
};

}  // namespace engine
