#pragma once
// Analytics on the desktop: every call becomes one JSON line in <dataFolder>/analytics.jsonl.
// While collection is off only the switch itself is written, as a real client sends nothing then.
// Years of play never grow it without bound: past kMaxLogBytes it becomes analytics.jsonl.1 and a
// new log starts.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/plugins/AnalyticsPlugin.h"
#include "engine/plugins/MainThreadQueue.h"

namespace engine {

class DesktopAnalytics final : public AnalyticsPlugin {
public:
    static constexpr std::uintmax_t kMaxLogBytes = 1u << 20;

    explicit DesktopAnalytics(const std::filesystem::path& dataFolder);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onMainThread) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    void LogEvent(const std::string& name, const std::string& parameterName, double value) override;
    void Poll(double) override { completions_.RunPending(); }

    const std::filesystem::path& file() const { return file_; }
    // The whole records of a log, oldest first: a line that is not one JSON record (torn by a
    // crash or a full disk before appends were taken back) is skipped.
    static std::vector<nlohmann::json> ReadLog(const std::filesystem::path& file);
    bool collectionEnabled() const { return enabled_; }

private:
    void Write(const nlohmann::json& record) const;

    std::filesystem::path file_;
    MainThreadQueue completions_;
    bool enabled_ = false;
};

}  // namespace engine
