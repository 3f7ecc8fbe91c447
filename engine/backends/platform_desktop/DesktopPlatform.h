#pragma once
// The platform of a Linux desktop.
// Implements: Platform (the language from the locale variables, a device id kept in the data
// folder, links handed to the desktop's opener), and where the running executable is.
// Does not: open links in a headless run (they are only written down).
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

// Links go to the opener (without a shell) unless `launch` is off (headless runs).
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

// The folder of the running executable; empty when the system cannot tell.
std::string ExecutableDir();

}  // namespace engine
