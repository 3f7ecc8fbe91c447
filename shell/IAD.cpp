#include "shell/IAD.h"

#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/plugins/Plugins.h"
#include "shell/AppSettings.h"

namespace Zelvo::Plus {

void IAD::Awake() {
    IADs = this;
    const AppSettings settings = AppSettings::Load();
    appId = settings.adAppId;
    adUnitId = settings.adInterstitialUnitId;
}

void IAD::Start() {
    engine::AdsPlugin& ads = engine::Plugins::ads();
    ads.Initialize(appId);
    ads.SetConsent(AppSettings::Load().adConsentPartner, true);
    RequestInterstitial();
}

void IAD::RequestInterstitial() {
    ad = adUnitId;
    engine::Plugins::ads().LoadInterstitial(*ad);
}

void IAD::ShowInterstitialAd() {
    if (engine::Random::Range(0, 4) != 0) return;
    engine::AdsPlugin& ads = engine::Plugins::ads();
    if (!ad || !ads.IsInterstitialLoaded()) return;
    ads.ShowInterstitial();
    RequestInterstitial();
}

namespace {
const bool registered = engine::RegisterComponent<IAD, engine::MonoBehaviour>("Zelvo.Plus.IAD", "Zelvo.Plus", [](auto& t) {
    t.Method("ShowInterstitialAd", &IAD::ShowInterstitialAd);
});
}  // namespace

}  // namespace Zelvo::Plus
