#include "game/CircleManager.h"

#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"
#include "game/UtilManager.h"

namespace Zelvo::Wibblo {

// The published instance is the running world's: a watched replay's world has its own.
namespace {
const bool kPerWorld = engine::WorldStatics::Register(CircleManager::_instacen);
}  // namespace

std::optional<CircleColor> CircleManager::RandomColor() const { return UtilManager::_.Random(&_colors); }

// With several managers, the last to awake is kept.
void CircleManager::Awake() { _instacen = this; }

namespace {
const bool registered = engine::RegisterComponent<CircleManager, engine::MonoBehaviour>(
    "Zelvo.Wibblo.CircleManager", "Zelvo.Wibblo", [](auto& t) { t.Field("_colors", &CircleManager::_colors); });
}  // namespace

}  // namespace Zelvo::Wibblo
