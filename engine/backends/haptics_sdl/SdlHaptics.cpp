/*
 * Rumbles the first suitable haptic device at a fixed strength. Pulse calls Open each time, but
 * only the first call searches; the outcome, found or not, holds for the object's life.
 */
#include "engine/backends/haptics_sdl/SdlHaptics.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

namespace {
constexpr float kStrength = 0.6f;  // of the device's strongest rumble
}

SdlHaptics::~SdlHaptics() {
    // The device is closed before its subsystem, which may be running without any device.
    if (device_) SDL_HapticClose(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlHaptics::Open() {
    if (tried_) return device_ != nullptr;
    // Set before anything can fail, so a failed search is not repeated on every pulse.
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
    subsystem_ = true;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (!h) continue;
        if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
            device_ = h;
            Debug::Log(std::string("Vibration on ") + (SDL_HapticName(i) ? SDL_HapticName(i) : "a haptic device"));
            return true;
        }
        SDL_HapticClose(h);
    }
    return false;
}

void SdlHaptics::Pulse(float seconds) {
    if (!Open()) return;
    // SDL wants milliseconds: 0.05 s becomes 50.
    const auto ms = static_cast<Uint32>(std::lround(seconds * 1000.0f));
    SDL_HapticRumblePlay(device_, kStrength, ms);
}

}  // namespace engine
