#pragma once
// Draws a row of the spawn table at random, weighted by each row's share.
#include <optional>
#include <vector>

#include "game/CircleColor.h"

namespace Zelvo::Wibblo {

class UtilManager {
public:
    static UtilManager _;

    // A row drawn with the engine's global generator; none for an absent or empty table.
    std::optional<CircleColor> Random(const std::vector<CircleColor>* colors) const;
    // The row that the value u in [0, 1] selects: the first row whose share r = total * u falls
    // in, a boundary belonging to the later row; u = 1 (past every row) gives the first row.
    static std::optional<CircleColor> Pick(const std::vector<CircleColor>& colors, float u);
};

}  // namespace Zelvo::Wibblo
