#pragma once
// Keeps one interstitial loaded and shows it at one game over in four, when it is ready.
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Zelvo::Plus {

class IAD : public engine::MonoBehaviour {
public:
    static inline engine::Ref<IAD> IADs;

    std::string appId;     // setting: this app's id at the ad network
    std::string adUnitId;  // setting: the interstitial placement
    // The interstitial in the ads plugin's slot (its placement), none before the first request.
    std::optional<std::string> ad;

    // Called at every game over: a draw of 0 out of 0..3 shows a loaded interstitial and requests
    // the next one; otherwise, or with nothing loaded, nothing happens.
    void ShowInterstitialAd();

    void Awake() override;
    void Start() override;

private:
    void RequestInterstitial();
};

}  // namespace Zelvo::Plus
