#pragma once
// Implements: AnalyticsPlugin as a record of every call.
// Does not: write or send anything.
// Analytics for tests: records every call; the dependency check answers `status` a frame later.
#include <string>
#include <utility>
#include <vector>

#include "engine/plugins/AnalyticsPlugin.h"
#include "engine/plugins/MainThreadQueue.h"

namespace engine {

class RecordingAnalytics final : public AnalyticsPlugin {
public:
    struct LoggedEvent {
        std::string name, parameterName;
        double value = 0;
    };

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onMainThread) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionSwitches.push_back(enabled); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        userProperties.push_back({name, value});
    }
    void SetUserId(const std::string& userId) override { userIds.push_back(userId); }
    void LogEvent(const std::string& name, const std::string& parameterName, double value) override {
        events.push_back({name, parameterName, value});
    }
    void Poll(double) override { completions_.RunPending(); }

    DependencyStatus status = DependencyStatus::Available;
    int dependencyChecks = 0;
    std::vector<bool> collectionSwitches;
    std::vector<std::pair<std::string, std::string>> userProperties;
    std::vector<std::string> userIds;
    std::vector<LoggedEvent> events;

private:
    MainThreadQueue completions_;
};

}  // namespace engine
