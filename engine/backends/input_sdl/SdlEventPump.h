#pragma once
// The SDL event pump both loops share: every pending event, translated by SdlInput, sorted the
// way a run needs it.
// - Window: pause and resume count by where a batch of events leaves them (a window hidden and
//   shown again at once, as some desktops do while it opens, never pauses the game); quit is
//   delivered.
// - Page: the page reports hide and show itself, at once (SDL's copies come a frame late), and
//   SDL reports the page unloading (a reload, a closed tab) as a quit, which is dropped too: the
//   page's own hide has saved by then, and leaving through history would cut the browser's
//   navigation short.
// Pointer events can be held back: the built-in player has the pointer, the real one would fight it.
#include <functional>
#include <optional>

#include "engine/backends/input_sdl/SdlInput.h"
#include "engine/input/InputEvent.h"

namespace engine {

class SdlEventPump {
public:
    enum class Lifecycle { Window, Page };

    explicit SdlEventPump(Lifecycle lifecycle) : lifecycle_(lifecycle) {}

    // Takes every pending event and hands the ones to deliver to `deliver`, in order. Returns
    // where the batch leaves the window: true in the background, false back in front, nothing
    // when no pause or resume came (always nothing for a page).
    std::optional<bool> Pump(bool holdPointer, const std::function<void(const InputEvent&)>& deliver);

    // Sleeps until an event comes or `milliseconds` pass (a paused window).
    static void Wait(int milliseconds);

private:
    Lifecycle lifecycle_;
    SdlInput input_;
};

}  // namespace engine
