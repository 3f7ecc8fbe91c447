#pragma once
// Implements: Platform in a browser (the language, the device id file, links in a new tab).
// Does not: start processes (NoProcesses.cpp answers the desktop opener's call).
// The game in a browser: the language from the browser's list, the device id kept in the data
// folder as on the desktop, links in a new tab, and back at the first screen leaves the page.
#include <string>

#include "engine/backends/platform_desktop/DesktopPlatform.h"

namespace engine {

class WebPlatform final : public Platform {
public:
    explicit WebPlatform(std::string dataDir);
    RuntimePlatform platform() const override { return RuntimePlatform::WebGLPlayer; }
    // The first of the browser's languages that the engine has a name for ("fr-FR" gives
    // French); English when it knows none of them.
    std::string systemLanguage() const override;
    std::string deviceUniqueIdentifier() override { return stored_.deviceUniqueIdentifier(); }
    void OpenURL(const std::string& url) override;
    // Back to the page before this one; with none (an installed app), the window closes.
    bool LeaveByBack() override;

private:
    DesktopPlatform stored_;  // its id file; it launches nothing
};

}  // namespace engine
