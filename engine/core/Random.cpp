/*
 * Produces seeded random numbers and points in the unit circle, all drawn from NextU32. The static
 * functions share one generator, so each draw shifts the sequence for later callers.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

void RandomGenerator::Seed(std::uint64_t seed) {
    state_ = 0;
    // The low bit keeps the increment odd, which the generator needs for its full period.
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

std::uint32_t RandomGenerator::NextU32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a shift by 32 into 0 when rot is 0; shifting by the full width would be
    // undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float RandomGenerator::Value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

double RandomGenerator::NextDouble() { return static_cast<double>(NextU32()) / 4294967296.0; }

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the span from the lowest to the highest int overflows 32-bit signed
    // arithmetic.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextU32() % span));
}

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }

RandomGenerator& Random::global() {
    static RandomGenerator generator;
    return generator;
}

void Random::InitState(std::uint64_t seed) { global().Seed(seed); }
float Random::value() { return global().Value(); }
int Random::Range(int min, int max) { return global().Range(min, max); }
float Random::Range(float min, float max) { return global().Range(min, max); }

Vector2 Random::insideUnitCircle() {
    const float angle = Range(0.0f, 6.2831853f);
    // The square root spreads points evenly over the area; without it they would crowd the centre.
    const float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace engine
