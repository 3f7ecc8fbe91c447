#include "shell/ShareManager.h"

#include "engine/data/Register.h"
#include "engine/plugins/Plugins.h"
#include "framework/localization/R3.h"
#include "shell/AppSettings.h"

namespace Zelvo::Plus {

namespace {
const bool registered =
    engine::RegisterComponent<ShareManager, engine::MonoBehaviour>("Zelvo.Plus.ShareManager", "Zelvo.Plus", [](auto& t) {
        t.Field("image", &ShareManager::image);
        t.Method("ShareImg", &ShareManager::ShareImg);
        t.Method("ShareString", &ShareManager::ShareString);
    });
}  // namespace

void ShareManager::Awake() {
    const AppSettings settings = AppSettings::Load();
    Aurl = settings.iosStorePrefix;
    Gurl = settings.androidStorePrefix;
    AAppID = settings.iosStoreId;
    GAppID = settings.packageId;
}

void ShareManager::ShareImg() {
    if (image) engine::Plugins::share().SharePicture(*image);
}

void ShareManager::ShareString() { engine::Plugins::share().ShareText(ShareText()); }

std::string ShareManager::ShareText() const {
    const std::optional<std::string> message = VeyraEngine::Localization::R3::strings::ShareMsg;
    return message.value_or("") + "  Google Play  " + Gurl + GAppID + "  App Store  " + Aurl + AAppID;
}

}  // namespace Zelvo::Plus
