#include "shell/IAD.h"

#include "engine/core/Random.h"
#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"
#include "engine/plugins/Plugins.h"
#include "shell/AppSettings.h"
#include "shell/PanelQueue.h"

namespace Zelvo::Plus {

// The published instance is the running world's: a watched replay's world has its own.
namespace {
const bool kPerWorld = engine::WorldStatics::Register(IAD::IADs);
}  // namespace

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
    // Over another panel the ad waits its turn; the next one is requested once this one shows.
    // Nothing here may need this component then: the level may have reloaded meanwhile.
    PanelQueue::Panel panel;
    panel.name = "ad";
    panel.open = [unit = *ad] {
        engine::AdsPlugin& plugin = engine::Plugins::ads();
        if (!plugin.IsInterstitialLoaded()) return;
        plugin.ShowInterstitial();
        plugin.LoadInterstitial(unit);
    };
    panel.isOpen = [] { return engine::Plugins::ads().IsInterstitialShowing(); };
    panel.close = [] { engine::Plugins::ads().CloseInterstitial(); };
    PanelQueue::Current().Request(std::move(panel));
}

namespace {
const bool registered = engine::RegisterComponent<IAD, engine::MonoBehaviour>(
    "Zelvo.Plus.IAD", "Zelvo.Plus", [](auto& t) { t.Method("ShowInterstitialAd", &IAD::ShowInterstitialAd); });
}  // namespace

}  // namespace Zelvo::Plus
