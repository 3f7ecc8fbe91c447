#include "shell/ShareManager.h"

#include "engine/data/Register.h"
#include "engine/plugins/Plugins.h"
#include "framework/localization/R3.h"
#include "framework/ui/Toast.h"
#include "shell/AppSettings.h"

namespace Zelvo::Plus {

namespace {
const bool registered = engine::RegisterComponent<ShareManager, engine::MonoBehaviour>(
    "Zelvo.Plus.ShareManager", "Zelvo.Plus", [](auto& t) {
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

namespace {
// A toast tells where the share went; a closed sheet needs none. It runs a frame later, so it
// needs nothing of the component (the level may have reloaded).
void TellOutcome() {
    using Keys = VeyraEngine::Localization::R3::strings;
    const VeyraEngine::Localization::QELString* text = nullptr;
    switch (engine::Plugins::share().lastOutcome()) {
        case engine::ShareOutcome::Sheet:
            text = &Keys::TxtShared;
            break;
        case engine::ShareOutcome::Clipboard:
            text = &Keys::TxtCopied;
            break;
        case engine::ShareOutcome::Saved:
            text = &Keys::TxtShareSaved;
            break;
        case engine::ShareOutcome::Failed:
            text = &Keys::TxtShareFailed;
            break;
        case engine::ShareOutcome::None:
        case engine::ShareOutcome::Cancelled:
            return;
    }
    const std::optional<std::string> said = *text;
    if (!said || said->empty()) return;
    // A file saved on the desktop is named, so that the player can find it.
    const std::string place = engine::Plugins::share().lastOutcome() == engine::ShareOutcome::Saved
                                  ? engine::Plugins::share().lastPlace()
                                  : std::string();
    VeyraEngine::Toast::MakeText(place.empty() ? *said : *said + ": " + place);
}
}  // namespace

void ShareManager::ShareImg() {
    // Without a picture the plugin isn't called, so no toast follows either.
    if (image) engine::Plugins::share().SharePicture(*image, TellOutcome);
}

// The text is built at the moment of the call, so it uses the language chosen by then.
void ShareManager::ShareString() { engine::Plugins::share().ShareText(ShareText(), TellOutcome); }

std::string ShareManager::ShareText() const {
    const std::optional<std::string> message = VeyraEngine::Localization::R3::strings::ShareMsg;
    // Each id directly follows its prefix: one ending in "?id=" plus com.example.app gives
    // "?id=com.example.app". Without a translated message, the store names and links are still
    // shared.
    return message.value_or("") + "  Google Play  " + Gurl + GAppID + "  App Store  " + Aurl + AAppID;
}

}  // namespace Zelvo::Plus
