/*
 * Most calls here forward to the current World for its platform, clock, data folder or quit
 * request, and none keeps state of its own. The real logic is the link check: UrlRefusal decides,
 * and IsAllowedUrl and OpenURL both ask it, so they cannot disagree about a link. Only isEditor
 * and isPlaying test for a current world first; the others that use the world rely on one being
 * there.
 */
#include "engine/platform/Application.h"

#include <cctype>
#include <string>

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

std::optional<std::string> Application::UrlRefusal(std::string_view url) {
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and count
    // as below 0x20.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "a control character";
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return "an unsupported scheme";
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https" && scheme != "market" && scheme != "itms-apps")
        return "an unsupported scheme";
    // "scheme://host...": the host is what lies before the path, query or fragment, after any
    // user part and without the port.
    std::string_view rest = url.substr(colon + 1);
    if (!rest.starts_with("//")) return "no host";
    rest.remove_prefix(2);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Cutting at the path first keeps an '@' in the path out of this search. "//me@shop:80/a@b"
    // gives "me@shop:80", then "shop:80", then "shop"; "//me@:80" leaves an empty host and is
    // refused.
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    const std::string_view host = authority.substr(0, authority.find(':'));
    if (host.empty()) return "no host";
    return std::nullopt;
}

bool Application::IsAllowedUrl(std::string_view url) { return !UrlRefusal(url); }

bool Application::OpenURL(std::string_view url) {
    if (const auto why = UrlRefusal(url)) {
        // The link may hold the very control characters refused: the log shows them escaped.
        std::string shown;
        for (char c : url) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == 0x7f) {
                // Two hex digits, high half first: a line feed (0x0a) shows as \x0a and cannot
                // start a new log line.
                static const char* hex = "0123456789abcdef";
                shown += "\\x";
                shown += hex[byte >> 4];
                shown += hex[byte & 15];
            } else {
                shown += c;
            }
        }
        Debug::LogError("Refused to open a link with " + *why + ": " + shown);
        return false;
    }
    World::Current().platform().OpenURL(std::string(url));
    return true;
}

void Application::Quit() { World::Current().RequestQuit(); }

bool Application::Back() {
    World& world = World::Current();
    // The order matters: LeaveByBack acts as well as answers, so it must not be called while the
    // world holds back.
    return !world.backHeld() && world.platform().LeaveByBack();
}
int Application::targetFrameRate() { return World::Current().clock().targetFrameRate; }
void Application::targetFrameRate(int fps) { World::Current().clock().targetFrameRate = fps; }
const std::string& Application::persistentDataPath() { return World::Current().dataDir(); }

}  // namespace engine
