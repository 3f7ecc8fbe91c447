#include "framework/core/Helper.h"

#include "engine/data/Register.h"
#include "engine/platform/Application.h"
#include "framework/core/CompositeFormat.h"
#include "framework/core/Debugger.h"

namespace VeyraEngine {

namespace {
constexpr std::string_view kMarketFormat = "market://details?id={0}";

const bool registered =
    engine::RegisterComponent<Helper, engine::MonoBehaviour>("VeyraEngine.Helper", "VeyraEngine", [](auto& t) {
        t.Method("Quit", &Helper::Quit);
        t.Method("OpenUrl", &Helper::OpenUrl);
        t.Method("OpenAndroidMarketUrl", &Helper::OpenAndroidMarketUrl);
        t.Method("PlaySound", &Helper::PlaySound);
    });
}  // namespace

void Helper::Quit() { engine::Application::Quit(); }

void Helper::OpenUrl(const std::string& url) { engine::Application::OpenURL(url); }

void Helper::OpenAndroidMarketUrl(const std::string& packageName) {
    OpenUrl(Utils::CompositeFormat(kMarketFormat, std::span<const std::string>(&packageName, 1)));
}

void Helper::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    // Calling an empty std::function throws std::bad_function_call, so a missing player is logged
    // and the call ends here.
    if (!playEffect) {
        Utils::Debugger::LogError("Helper.PlaySound: no sound manager is installed to play the effect.");
        return;
    }
    playEffect(clip);
}

}  // namespace VeyraEngine
