#pragma once
// The mobile ads SDK as the game sees it: one interstitial slot that loads in the background,
// reports when it is ready, and shows over the game. Ids come from the app's settings.
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class AdsPlugin {
public:
    virtual ~AdsPlugin() = default;
    // `onComplete` runs on the main thread once the SDK is ready.
    virtual void Initialize(const std::string& appId, std::function<void()> onComplete = {}) = 0;
    // The has-user-consent flag of one mediation partner.
    virtual void SetConsent(const std::string& partner, bool consent) = 0;
    // Starts loading a fresh interstitial for the placement; it replaces any earlier one.
    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    // Shows the loaded interstitial over the game; nothing when none is loaded.
    virtual void ShowInterstitial() = 0;
    // True while a shown interstitial covers the game; an SDK that cannot tell says false.
    virtual bool IsInterstitialShowing() const { return false; }
    // The back action over a shown interstitial; an SDK that handles back by itself ignores it.
    virtual void CloseInterstitial() {}
    // Advances loading and delivers completions; called at the start of every frame.
    virtual void Poll(double realTime) { (void)realTime; }

    Event<> interstitialLoaded;
    Event<const std::string&> interstitialFailed;  // the reason
    Event<> interstitialShown;
    Event<> interstitialClosed;
};

}  // namespace engine
