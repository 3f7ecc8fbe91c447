#pragma once
// A pair of colours eased together (two-colour gradients and the like).
#include "engine/math/Color.h"

namespace VeyraEngine::Interpolations {

struct DoubleColor {
    engine::Color first;
    engine::Color second;

    engine::Color First() const { return first; }
    void First(engine::Color value) { first = value; }
    engine::Color Second() const { return second; }
    void Second(engine::Color value) { second = value; }

    // 0 gives first, 1 gives second; any other index throws std::out_of_range.
    engine::Color operator[](int index) const;

    bool operator==(const DoubleColor&) const = default;
};

}  // namespace VeyraEngine::Interpolations
