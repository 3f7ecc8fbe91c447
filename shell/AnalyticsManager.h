#pragma once
// Starts the analytics client: its own dependency check first, then collection on and the user
// identified by the device id. The game's events go to the same client whether or not this
// succeeded.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/plugins/AnalyticsPlugin.h"

namespace Zelvo::Plus {

class AnalyticsManager : public engine::MonoBehaviour {
public:
    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;
    bool analyticsInitialized = false;

    // The device's unique id; one failed read is retried once, a second failure is passed on.
    static std::string GetDeviceID();

    // Asks for the dependency check; its result comes back on the main thread.
    void Start() override;

private:
    void OnDependenciesChecked(engine::DependencyStatus status);
    void InitializeAnalytics();
};

}  // namespace Zelvo::Plus
