#pragma once
// Services of the device the game runs on. The desktop implementation serves the window and
// headless runs; tests use RecordingPlatform.
#include <string>
#include <vector>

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

// Linux desktop: the language from the locale variables, an id kept in the data folder, links
// handed to the desktop's opener (without a shell) unless `launch` is off (headless runs).
class DesktopPlatform final : public Platform {
public:
    DesktopPlatform(std::string dataDir, bool launch);
    RuntimePlatform platform() const override { return RuntimePlatform::LinuxPlayer; }
    std::string systemLanguage() const override;
    std::string deviceUniqueIdentifier() override;
    void OpenURL(const std::string& url) override;
    const std::vector<std::string>& openedUrls() const { return opened_; }

private:
    std::string dataDir_;
    bool launch_;
    std::string deviceId_;
    std::vector<std::string> opened_;
};

// Fixed answers, and a record of what was asked (tests).
class RecordingPlatform final : public Platform {
public:
    RuntimePlatform kind = RuntimePlatform::LinuxPlayer;
    std::string language = "English";
    std::string deviceId = "test-device";
    std::vector<std::string> openedUrls;
    bool backLeaves = false;  // as on a phone or a browser page
    int leftByBack = 0;

    RuntimePlatform platform() const override { return kind; }
    std::string systemLanguage() const override { return language; }
    std::string deviceUniqueIdentifier() override { return deviceId; }
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    bool LeaveByBack() override {
        if (backLeaves) ++leftByBack;
        return backLeaves;
    }
};

// Maps a locale such as "fr_FR.UTF-8" or "zh_TW" to the engine's language name ("Unknown" if none).
std::string LanguageNameFromLocale(const std::string& locale);

}  // namespace engine
