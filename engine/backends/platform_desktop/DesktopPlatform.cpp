#include "engine/backends/platform_desktop/DesktopPlatform.h"

#include <SDL2/SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string_view>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/files/FileReader.h"
#include "engine/files/FileWriter.h"
#include "engine/files/FolderLock.h"

extern char** environ;

namespace engine {

DesktopPlatform::DesktopPlatform(std::string dataDir, bool launch) : dataDir_(std::move(dataDir)), launch_(launch) {}

std::string DesktopPlatform::systemLanguage() const {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return LanguageNameFromLocale(v);
    }
    return "English";
}

namespace {
bool IsDeviceId(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The first `name` on PATH that can be run, or "".
std::string FindOnPath(const char* name) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        const auto colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        const std::string candidate = (dir.empty() ? std::string(".") : std::string(dir)) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string_view::npos) break;
        dirs.remove_prefix(colon + 1);
    }
    return {};
}
}  // namespace

// Kept in the data folder, so that it stays the same across runs; read and made under the
// folder's lock, so that two copies starting together agree on one. A missing or damaged id is
// replaced by a new one, written atomically. One that cannot be read is left alone, as unreadable
// settings are: this run keeps a new id in memory and says so once, as it does when the write fails.
std::string DesktopPlatform::deviceUniqueIdentifier() {
    if (!deviceId_.empty()) return deviceId_;
    namespace fs = std::filesystem;
    const fs::path file = fs::path(dataDir_) / "device-id";
    const FolderLock lock(dataDir_);
    if (!lock.held()) Debug::LogWarning("Reading the device id without the data folder's lock: " + lock.error());
    const FileText stored = FileReader::Read(file, 4096);
    std::string_view text = stored.text;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    if (stored.ok() && IsDeviceId(text)) return deviceId_ = std::string(text);
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) deviceId_ += hex[rd() % 16];
    if (stored.status == ReadStatus::Unreadable) {
        Debug::LogWarning("The device id in " + file.string() + " cannot be read (" + stored.error +
                          "); it is left as it is, and this run uses an id of its own");
        return deviceId_;
    }
    if (stored.status != ReadStatus::Missing)
        Debug::LogWarning("The device id in " + file.string() + " is damaged; a new one replaces it");
    std::string error;
    if (!FileWriter::Replace(file, deviceId_ + "\n", &error))
        Debug::LogWarning("The device id cannot be kept (" + error + "): this run uses one of its own");
    return deviceId_;
}

void DesktopPlatform::OpenURL(const std::string& url) {
    opened_.push_back(url);
    Debug::Log("Opening " + url);
    if (!launch_) return;
    const std::string opener = FindOnPath("xdg-open");
    if (opener.empty()) {
        Debug::LogWarning("No desktop opener for " + url);
        return;
    }
    // The link goes to the opener as one argument: no shell sees it. The opener runs as a
    // grandchild that init adopts, and the child in between is waited for at once, so no
    // finished opener is left as a zombie. Between fork and exec only async-signal-safe calls.
    char* argv[] = {const_cast<char*>(opener.c_str()), const_cast<char*>(url.c_str()), nullptr};
    const pid_t child = ::fork();
    if (child == 0) {
        if (::fork() == 0) {
            ::execve(argv[0], argv, environ);
            ::_exit(127);
        }
        ::_exit(0);
    }
    if (child < 0) {
        Debug::LogWarning("Cannot start the desktop opener for " + url);
        return;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

std::string ExecutableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return "";
    std::string dir = base;
    SDL_free(base);
    return dir;
}

}  // namespace engine
