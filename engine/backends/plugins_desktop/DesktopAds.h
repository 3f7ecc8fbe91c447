#pragma once
// Ads on the desktop: a house interstitial that becomes loaded a set time after it was requested
// and, when shown, stays up until dismissed. The app draws its full-screen panel while
// showingInterstitial() is true and calls Dismiss() when the player closes it (or sets
// closeAfterSeconds).
#include <map>

#include "engine/plugins/AdsPlugin.h"
#include "engine/plugins/MainThreadQueue.h"

namespace engine {

struct DesktopAdsSettings {
    double loadDelaySeconds = 2.0;  // real seconds from a request to loaded
    double closeAfterSeconds = 0;   // > 0: the panel closes by itself (headless runs)
};

class DesktopAds final : public AdsPlugin {
public:
    explicit DesktopAds(DesktopAdsSettings settings = {}) : settings_(settings) {}

    void Initialize(const std::string& appId, std::function<void()> onComplete = {}) override;
    void SetConsent(const std::string& partner, bool consent) override;
    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialLoaded() const override { return state_ == State::Loaded; }
    void ShowInterstitial() override;
    bool IsInterstitialShowing() const override { return showing_; }
    void CloseInterstitial() override { Dismiss(); }
    void Poll(double realTime) override;

    bool showingInterstitial() const { return showing_; }
    const std::string& shownUnitId() const { return shownUnit_; }
    // The player closed the panel.
    void Dismiss();
    bool initialized() const { return initialized_; }
    bool consent(const std::string& partner) const;

private:
    enum class State { None, Loading, Loaded, Failed };
    DesktopAdsSettings settings_;
    MainThreadQueue completions_;
    bool initialized_ = false;
    std::string appId_;
    std::map<std::string, bool> consents_;
    State state_ = State::None;
    std::string unitId_, shownUnit_;
    double requestedAt_ = 0;  // real time of the last request
    double lastPoll_ = 0;
    double shownAt_ = 0;
    bool showing_ = false;
};

}  // namespace engine
