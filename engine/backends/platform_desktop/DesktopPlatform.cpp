#include "engine/backends/platform_desktop/DesktopPlatform.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string_view>
#include <utility>

#include "engine/backends/shared/Processes.h"
#include "engine/core/Debug.h"
#include "engine/files/FileReader.h"
#include "engine/files/FileWriter.h"
#include "engine/files/FolderLock.h"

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
    // The link goes to the opener as one argument: no shell sees it.
    if (!LaunchDetached({opener, url})) Debug::LogWarning("Cannot start the desktop opener for " + url);
}

std::string ExecutableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return "";
    std::string dir = base;
    SDL_free(base);
    return dir;
}

}  // namespace engine
