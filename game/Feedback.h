#pragma once
// What the player sees of a circle eaten and of a chain cut: short effects made of scene objects
// of their own, so they end with the level. They draw nothing from the game's or the engine's
// random generators and touch no score, timing or stored value: a seed plays the same game with
// them as without.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Sprite;
}

namespace Zelvo::Wibblo::Feedback {

inline constexpr float kBurstSeconds = 0.3f;
inline constexpr float kCutSeconds = 0.3f;

// A pop where a circle was eaten: a disc swelling and fading, and small dots flying out.
void EatBurst(engine::Vector3 at, engine::Color color, const std::shared_ptr<engine::Sprite>& sprite);
// A flash along the part of the chain a circle cut off, `cut` from the cut towards the old tail.
void CutFlash(const std::vector<engine::Vector3>& cut, const std::shared_ptr<engine::Sprite>& sprite);

}  // namespace Zelvo::Wibblo::Feedback
