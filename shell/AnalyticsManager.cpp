/*
 * Start asks the analytics plugin for its dependency check, and the answer decides the rest:
 * Available leads to collection being switched on and the user id set, while another status is
 * logged and ends the setup. The outcome stays readable in dependencyStatus and
 * analyticsInitialized.
 */
#include "shell/AnalyticsManager.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/data/Register.h"
#include "engine/platform/Application.h"
#include "engine/plugins/Plugins.h"

namespace Zelvo::Plus {

namespace {
const bool registered = engine::RegisterComponent<AnalyticsManager, engine::MonoBehaviour>(
    "Zelvo.Plus.AnalyticsManager", "Zelvo.Plus", [](auto&) {});
}  // namespace

std::string AnalyticsManager::GetDeviceID() {
    try {
        return engine::Application::deviceUniqueIdentifier();
    } catch (const std::exception&) {
        // This second read stands outside the try, so its exception reaches the caller.
        return engine::Application::deviceUniqueIdentifier();
    }
}

void AnalyticsManager::Start() {
    // The callback holds a Ref instead of a bare this, because the manager may be gone when the
    // answer comes.
    engine::Plugins::analytics().CheckAndFixDependencies(
        [self = engine::Ref<AnalyticsManager>(this)](engine::DependencyStatus s) {
            if (AnalyticsManager* manager = self.get()) manager->OnDependenciesChecked(s);
        });
}

void AnalyticsManager::OnDependenciesChecked(engine::DependencyStatus status) {
    dependencyStatus = status;
    if (status == engine::DependencyStatus::Available) {
        InitializeAnalytics();
        return;
    }
    engine::Debug::LogError(
        "Could not resolve all analytics dependencies: " + std::string(engine::DependencyStatusName(status)), this);
}

void AnalyticsManager::InitializeAnalytics() {
    engine::AnalyticsPlugin& analytics = engine::Plugins::analytics();
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.SetUserProperty(engine::AnalyticsPlugin::UserPropertySignUpMethod, "Google");
    // The continuation runs inside the frame: a device id that cannot be read leaves the client
    // without a user id (and this manager uninitialised) instead of ending the frame loop.
    try {
        analytics.SetUserId(GetDeviceID());
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Analytics user id unavailable: ") + e.what(), this);
        return;
    }
    // Reached once the user id is set; after a failed read the flag stays false although
    // collection is already enabled.
    analyticsInitialized = true;
}

}  // namespace Zelvo::Plus
