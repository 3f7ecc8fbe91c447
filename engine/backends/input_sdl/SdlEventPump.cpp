/*
 * Drains SDL's queue through SdlInput, passing input on at once and folding pauses and resumes
 * into the one returned value.
 */
#include "engine/backends/input_sdl/SdlEventPump.h"

#include <SDL2/SDL.h>

namespace engine {

std::optional<bool> SdlEventPump::Pump(bool holdPointer, const std::function<void(const InputEvent&)>& deliver) {
    std::optional<bool> background;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Translated before any filtering, so finger numbers stay right while the pointer is held
        // back.
        const auto event = input_.Translate(e);
        if (!event) continue;
        const bool lifecycle = event->type == InputEventType::Pause || event->type == InputEventType::Resume;
        if (lifecycle_ == Lifecycle::Page && (lifecycle || event->type == InputEventType::Quit)) continue;
        if (lifecycle) {
            // The last one wins: a pause followed by a resume returns false.
            background = event->type == InputEventType::Pause;
            continue;
        }
        if (holdPointer && IsPointerEvent(*event)) continue;
        deliver(*event);
    }
    return background;
}

void SdlEventPump::Wait(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

}  // namespace engine
