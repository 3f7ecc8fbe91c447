// The reminders' schedule file, read at a few moments (due times far off and near the limits).
#include <cstdint>
#include <string>

#include "engine/backends/plugins_desktop/DesktopNotifications.h"
#include "engine/core/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Debug::SetConsoleOutput(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (double now : {0.0, 1.7e9, 1e300}) {
        std::string error;
        engine::DesktopNotifications::ReadSchedule(text, now, error);
    }
    return 0;
}
