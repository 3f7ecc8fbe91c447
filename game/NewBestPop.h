#pragma once
// "New best!" over the ending of a game that beat the best score: it pops up from nothing with an
// overshooting ease and stays until the level reloads.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Zelvo::Wibblo {

class NewBestPop : public engine::MonoBehaviour {
public:
    static inline engine::Ref<NewBestPop> instance;

    static constexpr float kPopSeconds = 0.45f;

    // Shows this object (hidden until then) and pops it to its scale.
    void Celebrate();

    // Hides the object until the celebration (it must start active, so that this runs).
    void Awake() override;

private:
    engine::Vector3 fullScale_{1, 1, 1};
};

}  // namespace Zelvo::Wibblo
