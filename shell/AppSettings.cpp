/*
 * Builds an AppSettings by overlaying a JSON resource on the defaults. Load stops early with the
 * plain defaults when the resource is absent, is not valid JSON or is not an object; otherwise
 * Read copies one key at a time. Each call loads and parses again, as no result is kept here.
 */
#include "shell/AppSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/JsonText.h"
#include "engine/data/Resources.h"

namespace Zelvo::Plus {

namespace {
constexpr const char* kResource = "settings/app";

// Writes `into` only when the key holds a text, so a bare number under "iosStoreId" counts as
// missing and the default stays.
void Read(const nlohmann::json& doc, const char* key, std::string& into) {
    const auto it = doc.find(key);
    if (it != doc.end() && it->is_string()) into = it->get<std::string>();
    else engine::Debug::LogError(std::string(kResource) + ": missing text setting \"" + key + "\"");
}
}  // namespace

AppSettings AppSettings::Load() {
    AppSettings settings;
    const auto text = engine::Resources::Load<engine::TextAsset>(kResource);
    if (!text) return settings;
    nlohmann::json doc;
    if (auto error = engine::ParseJson(text->text, doc)) {
        engine::Debug::LogError(std::string(kResource) + ": not valid JSON (" + *error + ")");
        return settings;
    }
    if (!doc.is_object()) {
        engine::Debug::LogError(std::string(kResource) + ": expected a JSON object of settings");
        return settings;
    }
    Read(doc, "adAppId", settings.adAppId);
    Read(doc, "adInterstitialUnitId", settings.adInterstitialUnitId);
    Read(doc, "adConsentPartner", settings.adConsentPartner);
    Read(doc, "packageId", settings.packageId);
    Read(doc, "iosStoreId", settings.iosStoreId);
    Read(doc, "androidStorePrefix", settings.androidStorePrefix);
    Read(doc, "iosStorePrefix", settings.iosStorePrefix);
    Read(doc, "facebookUrl", settings.facebookUrl);
    Read(doc, "twitterUrl", settings.twitterUrl);
    Read(doc, "moreGamesUrl", settings.moreGamesUrl);
    return settings;
}

}  // namespace Zelvo::Plus
