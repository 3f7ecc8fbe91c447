/*
 * Plays an interstitial's life on a test's command: a request clears the loaded flag, CompleteLoad
 * sets it, showing uses it up and closing ends the show. Ad events fire inside these calls, while
 * Initialize's callback waits for Poll.
 */
#include "engine/backends/plugins_recording/RecordingAds.h"

namespace engine {

void RecordingAds::Initialize(const std::string& appId, std::function<void()> onComplete) {
    initializedWith.push_back(appId);
    completions_.Post(std::move(onComplete));
}

void RecordingAds::SetConsent(const std::string& partner, bool consent) { consents.emplace_back(partner, consent); }

void RecordingAds::LoadInterstitial(const std::string& unitId) {
    loadRequests.push_back(unitId);
    loaded_ = false;
}

void RecordingAds::ShowInterstitial() {
    ++showCalls;
    if (!loaded_) return;
    // The flags change before the event, so a load completed by a handler is not undone
    // afterwards.
    loaded_ = false;
    ++shows;
    showing_ = true;
    interstitialShown.Invoke();
}

void RecordingAds::CloseInterstitial() {
    if (!showing_) return;
    showing_ = false;
    interstitialClosed.Invoke();
}

void RecordingAds::CompleteLoad() {
    if (loadRequests.empty()) return;
    loaded_ = true;
    interstitialLoaded.Invoke();
}

void RecordingAds::FailLoad(const std::string& reason) {
    loaded_ = false;
    interstitialFailed.Invoke(reason);
}

}  // namespace engine
