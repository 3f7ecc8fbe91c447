/*
 * Writes small text files for the plugins and formats UTC times. Both writers first make sure the
 * parent folder exists, then learn of failure from an error code or the stream's state, log it and
 * return false. An append goes straight to the file, while a replacement is written whole under a
 * temporary name and then renamed over the target.
 */
#include "engine/plugins/PluginFiles.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
bool EnsureParent(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) Debug::LogError("Cannot create the folder " + file.parent_path().string() + ": " + ec.message());
    return !ec;
}
}  // namespace

bool AppendLine(const fs::path& file, std::string_view line) {
    if (!EnsureParent(file)) return false;
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << line << '\n';
    // Flushed before the test below, since a write that failed in the destructor would come too
    // late for the result.
    out.flush();
    if (!out) Debug::LogError("Cannot write to " + file.string());
    return static_cast<bool>(out);
}

bool WriteReplacing(const fs::path& file, std::string_view text) {
    if (!EnsureParent(file)) return false;
    fs::path temp = file;
    // Beside the target, so the rename stays within one folder and does not have to cross file
    // systems.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            Debug::LogError("Cannot write " + temp.string());
            std::error_code ignored;
            fs::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) {
        Debug::LogError("Cannot replace " + file.string() + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

double UnixSecondsNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::string UtcTimestamp(double secondsFromNow) {
    const auto t = static_cast<std::time_t>(UnixSecondsNow() + secondsFromNow);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buffer;
}

}  // namespace engine
