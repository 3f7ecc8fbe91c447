#pragma once
// The running application: platform kind, device services, links and quitting.
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Platform.h"

namespace engine {

class Application {
public:
    static RuntimePlatform platform();
    static bool isMobilePlatform();
    static bool isEditor();
    static bool isPlaying();
    static std::string systemLanguage();
    static std::string deviceUniqueIdentifier();
    // Opens http, https, market and itms-apps links; anything else is refused with a log line.
    static bool OpenURL(std::string_view url);
    // Only http, https, market and itms-apps links with a host and no control character go out.
    static bool IsAllowedUrl(std::string_view url);
    // Why a link is refused ("an unsupported scheme", "a control character", "no host"), or nullopt.
    static std::optional<std::string> UrlRefusal(std::string_view url);
    // Asks the app to quit after this frame.
    static void Quit();
    // The back action nothing on the screen took (no panel to close): leaves the app where the
    // device's back does, unless the world holds back (World::HoldBack: a game in play, whose
    // score is not stored yet). False when it stayed.
    static bool Back();
    static int targetFrameRate();
    static void targetFrameRate(int fps);
    // The data folder: stored settings, logs and files the plugins write.
    static const std::string& persistentDataPath();
};

}  // namespace engine
