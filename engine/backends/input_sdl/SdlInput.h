#pragma once
// Implements: SDL events to engine input events (SdlEventPump.h polls them for the loops).
// Does not: read the input script of a headless run, or the page's own hide, show and back
//   (platform_web).
// Turns SDL events into engine input events: window coordinates (y down) become screen pixels
// (y up), fingers get small ids in the order they touch (SDL's mouse made up from them is dropped), the phone's back
// key becomes Escape, and window minimise/hide, restore/show and close become pause, resume and quit. A resized window
// reports its size in drawing pixels, which a high density display makes larger than the window's.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

class SdlInput {
public:
    // Nothing for events the engine does not use (key repeats, unknown keys, other windows' events).
    std::optional<InputEvent> Translate(const SDL_Event& event);

private:
    std::optional<InputEvent> TranslateFinger(const SDL_Event& event);
    // The small id of an SDL finger; a new finger takes the lowest free id.
    int FingerIndex(std::int64_t sdlFinger, bool touchingDown);
    void ReleaseFinger(std::int64_t sdlFinger);
    std::vector<std::optional<std::int64_t>> fingers_;
};

}  // namespace engine
