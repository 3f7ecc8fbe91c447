/*
 * Plays an ad service on a timer: a load request waits in Loading until Poll finds its delay over,
 * and showing uses the loaded ad up. Poll has to be called regularly, since it also runs the
 * queued callbacks and closes a timed panel.
 */
#include "engine/backends/plugins_desktop/DesktopAds.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// The result is compared with the time given to Poll, so both must count from the same start.
double RealTimeNow(double fallback) {
    return World::HasCurrent() ? World::Current().clock().realtimeSinceStartup : fallback;
}
}  // namespace

void DesktopAds::Initialize(const std::string& appId, std::function<void()> onComplete) {
    if (appId.empty()) Debug::LogWarning("Ads: initialised without an app id");
    appId_ = appId;
    initialized_ = true;
    completions_.Post(std::move(onComplete));
}

void DesktopAds::SetConsent(const std::string& partner, bool consent) { consents_[partner] = consent; }

bool DesktopAds::consent(const std::string& partner) const {
    auto it = consents_.find(partner);
    return it != consents_.end() && it->second;
}

void DesktopAds::LoadInterstitial(const std::string& unitId) {
    unitId_ = unitId;
    if (unitId.empty()) {
        state_ = State::Failed;
        completions_.Post([this] { interstitialFailed.Invoke("no ad unit id"); });
        return;
    }
    state_ = State::Loading;
    requestedAt_ = RealTimeNow(lastPoll_);
}

void DesktopAds::ShowInterstitial() {
    if (state_ != State::Loaded || showing_) return;
    // The ad is spent here: another show needs a new load first.
    state_ = State::None;
    showing_ = true;
    shownUnit_ = unitId_;
    shownAt_ = RealTimeNow(lastPoll_);
    Debug::Log("Ads: house interstitial shown for " + shownUnit_);
    interstitialShown.Invoke();
}

void DesktopAds::Dismiss() {
    if (!showing_) return;
    // Cleared before the event, so a handler that calls Dismiss again returns at once.
    showing_ = false;
    interstitialClosed.Invoke();
}

void DesktopAds::Poll(double realTime) {
    lastPoll_ = realTime;
    completions_.RunPending();
    // The 1e-9 absorbs rounding: requested at 10.0 with a delay of 2, the ad loads at 12.0 even if
    // the difference comes out a hair short.
    if (state_ == State::Loading && realTime - requestedAt_ + 1e-9 >= settings_.loadDelaySeconds) {
        state_ = State::Loaded;
        interstitialLoaded.Invoke();
    }
    if (showing_ && settings_.closeAfterSeconds > 0 && realTime - shownAt_ + 1e-9 >= settings_.closeAfterSeconds)
        Dismiss();
}

}  // namespace engine
