#pragma once
// Implements: AdsPlugin as a record of every call.
// Does not: show anything; it loads only when told.
// Ads for tests: records every call; an interstitial loads only when the test says so.
#include <string>
#include <utility>
#include <vector>

#include "engine/plugins/AdsPlugin.h"
#include "engine/plugins/MainThreadQueue.h"

namespace engine {

class RecordingAds final : public AdsPlugin {
public:
    void Initialize(const std::string& appId, std::function<void()> onComplete = {}) override;
    void SetConsent(const std::string& partner, bool consent) override;
    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialLoaded() const override { return loaded_; }
    void ShowInterstitial() override;
    // A shown interstitial stays up until the test (or the back action) closes it.
    bool IsInterstitialShowing() const override { return showing_; }
    void CloseInterstitial() override;
    void Poll(double) override { completions_.RunPending(); }

    // The interstitial requested last finishes loading (or fails).
    void CompleteLoad();
    void FailLoad(const std::string& reason);

    std::vector<std::string> initializedWith;            // app ids, one per Initialize
    std::vector<std::pair<std::string, bool>> consents;  // in call order
    std::vector<std::string> loadRequests;               // unit ids, in call order
    int shows = 0;                                       // interstitials actually shown
    int showCalls = 0;                                   // ShowInterstitial calls, shown or not

private:
    MainThreadQueue completions_;
    bool loaded_ = false;
    bool showing_ = false;
};

}  // namespace engine
