#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace engine {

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
