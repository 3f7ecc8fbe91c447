/*
 * Reads the system clock and turns it, shifted by an offset, into UTC text held within four-digit
 * years.
 */
#include "engine/backends/plugins_desktop/PluginFiles.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {
// Years 0 and 9999, the range a four-digit timestamp can show.
constexpr double kEarliestSeconds = -62167219200.0;
constexpr double kLatestSeconds = 253402300799.0;
}  // namespace

double UnixSecondsNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::string UtcTimestamp(double secondsFromNow) {
    double seconds = UnixSecondsNow() + secondsFromNow;
    if (std::isnan(seconds)) seconds = 0;
    // Clamped before the cast, since converting a double outside time_t's range is undefined; an
    // infinite offset thus ends at year 0 or 9999.
    seconds = std::fmin(std::fmax(seconds, kEarliestSeconds), kLatestSeconds);
    const auto t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    char buffer[32] = "1970-01-01T00:00:00Z";
    if (gmtime_r(&t, &utc)) std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buffer;
}

}  // namespace engine
