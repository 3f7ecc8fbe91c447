/*
 * Routes the static pulse call through the current world's system to the backend it owns; a null
 * replacement is ignored, so the installed backend stays.
 */
#include "engine/haptics/Haptics.h"

#include "engine/backends/haptics_recording/RecordingHaptics.h"
#include "engine/core/World.h"

namespace engine {

Haptics::Haptics() : backend_(std::make_unique<RecordingHaptics>()) {}
Haptics::~Haptics() = default;

void Haptics::Pulse(float seconds) {
    if (World::HasCurrent() && seconds > 0) World::Current().GetSystem<Haptics>().backend_->Pulse(seconds);
}

void Haptics::UseBackend(std::unique_ptr<HapticsBackend> backend) {
    if (backend) backend_ = std::move(backend);
}

}  // namespace engine
