/*
 * Answers the engine's platform calls from the browser page, through WebPage.
 */
#include "engine/backends/platform_web/WebPlatform.h"

#include "engine/backends/platform_web/WebPage.h"
#include "engine/core/Debug.h"

namespace engine {

WebPlatform::WebPlatform(std::string dataDir) : stored_(std::move(dataDir), false) {}

std::string WebPlatform::systemLanguage() const {
    for (const std::string& tag : WebPage::Languages()) {
        // A tag without a known name is passed over, so the browser's order of preference decides.
        std::string name = LanguageNameFromLocale(tag);
        if (name != "Unknown") return name;
    }
    return "English";
}

bool WebPlatform::LeaveByBack() {
    WebPage::Leave();
    // True in every case, as WebPage::Leave reports no result.
    return true;
}

void WebPlatform::OpenURL(const std::string& url) {
    Debug::Log("Opening " + url);
    WebPage::OpenInNewTab(url);
}

}  // namespace engine
