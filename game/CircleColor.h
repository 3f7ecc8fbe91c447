#pragma once
// One row of the spawn table: the colour a loose circle shows, the row's weight and its kind.
#include "engine/math/Color.h"
#include "game/E_CircleType.h"

namespace Zelvo::Wibblo {

struct CircleColor {
    engine::Color _color;
    int _proportion = 0;  // chance of the row = weight / sum of all weights
    E_CircleType type = E_CircleType::add_scroe_length;
};

}  // namespace Zelvo::Wibblo
