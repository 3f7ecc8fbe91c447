#pragma once
// The few file operations the desktop plugins need, all inside the data folder. Failures are
// logged and reported as false; nothing throws.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Appends `line` and a newline, creating the folder when missing.
bool AppendLine(const std::filesystem::path& file, std::string_view line);
// Replaces the file through a temporary one, so a crash leaves the old or the new content.
bool WriteReplacing(const std::filesystem::path& file, std::string_view text);
// The current wall-clock time as "2024-05-01T12:00:00Z".
std::string UtcTimestamp(double secondsFromNow = 0);
double UnixSecondsNow();

}  // namespace engine
