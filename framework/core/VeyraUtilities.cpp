// The facade's random, colour and timing helpers.
#include <chrono>
#include <climits>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/math/HexColor.h"
#include "framework/core/Debugger.h"
#include "framework/core/Veyra.h"

namespace VeyraEngine {

namespace {

constexpr const char* kAllProhibited = "The prohibed values list contains all number in the given range.";

// Uniform in [min, max], both ends included (min <= max).
int RandomInclusive(int min, int max) {
    if (max == INT_MAX) {
        // Range's exclusive end cannot pass INT_MAX: draw the offset instead.
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
        // The span is 64-bit because min = INT_MIN gives 4294967296 values, more than 32 bits
        // hold; a double still holds that number exactly.
        const auto offset =
            static_cast<std::uint64_t>(engine::Random::global().NextDouble() * static_cast<double>(span));
        // An offset equal to span would land one past max, so it is held to span - 1. The sum is
        // made in 64 bits and is within int's range by then.
        return static_cast<int>(static_cast<std::int64_t>(min) +
                                static_cast<std::int64_t>(offset < span ? offset : span - 1));
    }
    return engine::Random::Range(min, max + 1);
}

}  // namespace

engine::Color Veyra::RandomColor() {
    const float r = engine::Random::value();
    const float g = engine::Random::value();
    const float b = engine::Random::value();
    return {r, g, b, 1};
}

// The three colour arguments are upper bounds, while minA is a lower bound: minA = 1 gives an
// opaque colour.
engine::Color Veyra::RandomColor(float maxR, float maxG, float maxB, float minA) {
    const float r = engine::Random::Range(0.0f, maxR);
    const float g = engine::Random::Range(0.0f, maxG);
    const float b = engine::Random::Range(0.0f, maxB);
    const float a = engine::Random::Range(minA, 1.0f);
    return {r, g, b, a};
}

// Draws again until the value is allowed, which keeps the others equally likely: for 1 to 3
// without 2, a drawn 2 is thrown away and 1 and 3 keep the same chance.
int Veyra::RandomNumberLessValue(int min, int max, int prohibedValue) {
    // An empty range, or one whose only value is prohibited, would draw forever.
    if (max < min || (min == max && min == prohibedValue)) return 0;
    for (;;) {
        const int drawn = RandomInclusive(min, max);
        if (drawn != prohibedValue) return drawn;
    }
}

int Veyra::RandomNumberLessValues(int min, int max, const std::vector<int>& prohibedValues) {
    if (min >= max) return 0;
    std::unordered_set<int> prohibited;
    for (int value : prohibedValues) {
        // Only distinct values inside the range may count, or the size comparison below would be
        // wrong: for 1 to 3, the list {2, 2, 9} leaves one entry against a range of three.
        if (value >= min && value <= max) prohibited.insert(value);
    }
    const auto rangeSize = static_cast<std::int64_t>(max) - min + 1;
    if (static_cast<std::int64_t>(prohibited.size()) == rangeSize) {
        Utils::Debugger::LogError(kAllProhibited);
        return 0;
    }
    // At least one value is still allowed here, so a draw can succeed; the more values are
    // prohibited, the more draws it takes.
    for (;;) {
        const int drawn = RandomInclusive(min, max);
        if (!prohibited.contains(drawn)) return drawn;
    }
}

engine::Color Veyra::HexToColor(std::string_view hex) {
    std::string cleaned;
    cleaned.reserve(hex.size());
    // Every '#' is dropped, wherever it stands, and only the first six remaining characters are
    // parsed: "#FF8000CC" is read as FF8000.
    for (char c : hex) {
        if (c != '#') cleaned += c;
    }
    const char* failure = nullptr;
    std::optional<engine::Color> color;
    if (cleaned.size() < 6) failure = "fewer than six characters after removing '#'";
    else if (!(color = engine::ParseHexColor(std::string_view(cleaned).substr(0, 6))))
        failure = "a colour channel is not a hexadecimal byte";
    if (failure) {
        // The instance only gives the log entry its object, so it is asked for only when a world
        // exists; otherwise the error is logged with nullptr.
        const Veyra* veyra = engine::World::HasCurrent() ? Instance() : nullptr;
        Utils::Debugger::LogError("{0} is not a hexadecimal color\n{1}", veyra ? &veyra->gameObject() : nullptr,
                                  cleaned, failure);
        // Opaque black stands for failure, so only the log tells a bad string from "000000".
        return {0, 0, 0, 1};
    }
    return *color;
}

float Veyra::TestPerformance(int iteration, const Action& task) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iteration; ++i) {
        if (task) task();
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The total for all iterations, not the average, cut to whole milliseconds: ten runs taking
    // 2.7 ms together give 2.
    return static_cast<float>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace VeyraEngine
