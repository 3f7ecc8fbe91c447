#pragma once
// Holds the scene's spawn table and draws rows from it.
#include <optional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/CircleColor.h"

namespace Zelvo::Wibblo {

class CircleManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<CircleManager> _instacen;

    std::vector<CircleColor> _colors;  // scene-set: the spawn table

    // A weighted random row of `_colors`; none when the table is empty.
    std::optional<CircleColor> RandomColor() const;

    void Awake() override;
};

}  // namespace Zelvo::Wibblo
