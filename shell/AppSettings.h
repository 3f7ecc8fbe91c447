#pragma once
// Build settings of the app: ad ids, store addresses and the maker's pages. They ship as the
// resource "settings/app" (a JSON object of texts) so that no account id or address lives in code.
#include <string>

namespace Zelvo::Plus {

struct AppSettings {
    std::string adAppId;               // the ad network's id of this app
    std::string adInterstitialUnitId;  // the interstitial placement
    std::string adConsentPartner;      // the mediation partner whose consent flag is set
    std::string packageId = "com.zelvo.wibblo";
    std::string iosStoreId;          // numeric
    std::string androidStorePrefix;  // + packageId gives the store page
    std::string iosStorePrefix;      // + iosStoreId gives the store page
    std::string facebookUrl;         // the maker's social page
    std::string twitterUrl;          // the maker's second social page
    std::string moreGamesUrl;        // the maker's more-games web page

    // The settings of the running world. A missing resource or key keeps the default above (empty
    // for the ids and addresses) and writes one error line naming it.
    static AppSettings Load();
};

}  // namespace Zelvo::Plus
