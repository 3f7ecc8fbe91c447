/*
 * Picks a colour row with odds in proportion to its `_proportion`.
 */
#include "game/UtilManager.h"

#include <cstdint>

#include "engine/core/Random.h"

namespace Zelvo::Wibblo {

UtilManager UtilManager::_;

std::optional<CircleColor> UtilManager::Random(const std::vector<CircleColor>* colors) const {
    if (!colors || colors->empty()) return std::nullopt;
    return Pick(*colors, engine::Random::value());
}

std::optional<CircleColor> UtilManager::Pick(const std::vector<CircleColor>& colors, float u) {
    if (colors.empty()) return std::nullopt;
    std::int64_t total = 0;
    for (const CircleColor& row : colors) total += row._proportion;
    // With proportions 1 and 3 and u 0.5, r starts at 2, drops to 1 past the first row and falls
    // within the second.
    float r = static_cast<float>(total) * u;
    for (const CircleColor& row : colors) {
        if (r < static_cast<float>(row._proportion)) return row;
        r -= static_cast<float>(row._proportion);
    }
    // Reached when the proportions are all 0, or when u or rounding leaves r at the very end.
    return colors.front();
}

}  // namespace Zelvo::Wibblo
