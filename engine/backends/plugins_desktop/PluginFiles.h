#pragma once
// Wall-clock times for the desktop plugins' files (the files themselves go through FileWriter).
#include <string>

namespace engine {

// The current wall-clock time, moved by `secondsFromNow`, as "2024-05-01T12:00:00Z"; a time
// outside years 0 to 9999 (or not a number) is written as the nearest end of that range.
std::string UtcTimestamp(double secondsFromNow = 0);
double UnixSecondsNow();

}  // namespace engine
