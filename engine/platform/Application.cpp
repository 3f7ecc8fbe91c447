#include "engine/platform/Application.h"

#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

RuntimePlatform Application::platform() { return World::Current().platform().platform(); }

bool Application::isMobilePlatform() {
    const RuntimePlatform p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

bool Application::isEditor() { return World::HasCurrent() && World::Current().editor(); }
bool Application::isPlaying() { return World::HasCurrent(); }
std::string Application::systemLanguage() { return World::Current().platform().systemLanguage(); }
std::string Application::deviceUniqueIdentifier() { return World::Current().platform().deviceUniqueIdentifier(); }

bool Application::IsAllowedUrl(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https" || scheme == "market" || scheme == "itms-apps";
}

bool Application::OpenURL(std::string_view url) {
    if (!IsAllowedUrl(url)) {
        Debug::LogError("Refused to open a link with an unsupported scheme: " + std::string(url));
        return false;
    }
    World::Current().platform().OpenURL(std::string(url));
    return true;
}

void Application::Quit() { World::Current().RequestQuit(); }
int Application::targetFrameRate() { return World::Current().clock().targetFrameRate; }
void Application::targetFrameRate(int fps) { World::Current().clock().targetFrameRate = fps; }
const std::string& Application::persistentDataPath() { return World::Current().dataDir(); }

}  // namespace engine
