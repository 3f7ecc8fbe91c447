#pragma once
// The analytics client: a dependency check whose result arrives on the main thread, a collection
// switch, user properties, the user id and events with one numeric parameter.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

// "Available", "UnavailableOther"...
std::string_view DependencyStatusName(DependencyStatus status);

class AnalyticsPlugin {
public:
    // The client's predefined user property for how the user signed up.
    static constexpr const char* UserPropertySignUpMethod = "sign_up_method";

    virtual ~AnalyticsPlugin() = default;
    // `onMainThread` runs at the start of a later frame with the result.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onMainThread) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, double value) = 0;
    // Delivers completions; called at the start of every frame.
    virtual void Poll(double realTime) { (void)realTime; }
};

}  // namespace engine
