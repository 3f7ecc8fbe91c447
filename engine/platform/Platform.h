#pragma once
// Services of the device the game runs on. Implementations: engine/backends/platform_desktop
// (the window and headless runs), platform_web, platform_recording (tests, the default).
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, WebGLPlayer };

class Platform {
public:
    virtual ~Platform() = default;
    virtual RuntimePlatform platform() const = 0;
    // The device language in engine names: "English", "French", "ChineseSimplified"...
    virtual std::string systemLanguage() const = 0;
    virtual std::string deviceUniqueIdentifier() = 0;
    // Called only with an allowed scheme (see Application::OpenURL).
    virtual void OpenURL(const std::string& url) = 0;
    // Leaves the app as the device's back does on an app's first screen: a phone closes it, a
    // browser goes back to the page before. False where back leaves nothing (a desktop window).
    virtual bool LeaveByBack() { return false; }
};

// Maps a locale such as "fr_FR.UTF-8" or "zh_TW" to the engine's language name ("Unknown" if none).
std::string LanguageNameFromLocale(const std::string& locale);

}  // namespace engine
