/*
 * Draws weighted rows from the spawn table and offers itself to other code through a static
 * reference.
 */
#include "game/CircleManager.h"

#include "engine/data/Register.h"
#include "game/UtilManager.h"

namespace Zelvo::Wibblo {

std::optional<CircleColor> CircleManager::RandomColor() const { return UtilManager::_.Random(&_colors); }

// With several managers, the last to awake is kept.
void CircleManager::Awake() { _instacen = this; }

namespace {
const bool registered = engine::RegisterComponent<CircleManager, engine::MonoBehaviour>(
    "Zelvo.Wibblo.CircleManager", "Zelvo.Wibblo", [](auto& t) { t.Field("_colors", &CircleManager::_colors); });
}  // namespace

}  // namespace Zelvo::Wibblo
