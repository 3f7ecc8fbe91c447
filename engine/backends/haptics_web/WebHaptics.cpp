#include "engine/backends/haptics_web/WebHaptics.h"

#include <emscripten.h>

#include <cmath>

// clang-format off
EM_JS(void, wibblo_haptics_pulse, (int ms), {
    // Browsers refuse it before the player's first touch, and some have no motor: that is fine.
    try {
        if (typeof navigator.vibrate === 'function') navigator.vibrate(ms);
    } catch (e) {}
});
// clang-format on

namespace engine {

void WebHaptics::Pulse(float seconds) { wibblo_haptics_pulse(static_cast<int>(std::lround(seconds * 1000.0f))); }

}  // namespace engine
