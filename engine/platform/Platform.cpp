#include "engine/platform/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>

#include "engine/core/Debug.h"

extern char** environ;

namespace engine {

std::string LanguageNameFromLocale(const std::string& locale) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},    {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
        {"et", "Estonian"},  {"fo", "Faroese"},   {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
        {"el", "Greek"},     {"he", "Hebrew"},    {"hu", "Hungarian"},  {"is", "Icelandic"},  {"id", "Indonesian"},
        {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
        {"nb", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},   {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
        {"es", "Spanish"},   {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"}, {"hi", "Hindi"},
    };
    if (locale.size() < 2) return "Unknown";
    std::string lang;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        lang += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (lang == "zh") {
        const bool traditional = locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos ||
                                 locale.find("Hant") != std::string::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [code, name] : kNames)
        if (lang == code) return name;
    return "Unknown";
}

DesktopPlatform::DesktopPlatform(std::string dataDir, bool launch) : dataDir_(std::move(dataDir)), launch_(launch) {}

std::string DesktopPlatform::systemLanguage() const {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return LanguageNameFromLocale(v);
    }
    return "English";
}

std::string DesktopPlatform::deviceUniqueIdentifier() {
    if (!deviceId_.empty()) return deviceId_;
    namespace fs = std::filesystem;
    const fs::path file = fs::path(dataDir_) / "device-id";
    std::ifstream in(file);
    if (in >> deviceId_ && deviceId_.size() == 32) return deviceId_;
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    deviceId_.clear();
    for (int i = 0; i < 32; ++i) deviceId_ += hex[rd() % 16];
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    std::ofstream(file) << deviceId_ << "\n";
    return deviceId_;
}

void DesktopPlatform::OpenURL(const std::string& url) {
    opened_.push_back(url);
    Debug::Log("Opening " + url);
    if (!launch_) return;
    // The link goes to the opener as one argument: no shell sees it.
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
        Debug::LogWarning("No desktop opener for " + url);
}

}  // namespace engine
