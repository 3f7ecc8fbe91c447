#include "engine/core/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace engine {

// Exact types are numbered once for the whole program (main thread only, like the worlds).
std::uint32_t Component::NumberExactType() const {
    static std::unordered_map<std::type_index, std::uint32_t> ids;
    exactType_ = ids.try_emplace(typeid(*this), static_cast<std::uint32_t>(ids.size())).first->second;
    return exactType_;
}

Component::~Component() {
    // Normally unlisted when destroyed or deactivated; this keeps the index clean whatever frees it.
    if (indexSlot_ >= 0 && gameObject_) gameObject_->world().activeComponents().Set(*this, false);
}

const std::string& Component::name() const { return gameObject_->name(); }
void Component::name(std::string n) { gameObject_->name(std::move(n)); }
const std::string& Component::tag() const { return gameObject_->tag(); }

void Behaviour::enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!gameObject().isTemplate()) WorldInternals(gameObject().world()).Refresh(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

}  // namespace engine
