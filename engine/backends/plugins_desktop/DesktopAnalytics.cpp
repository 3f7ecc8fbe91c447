/*
 * Turns analytics calls into timestamped JSON records appended to a log, and reads such a log
 * back. The logging methods start from Record, add their fields and end in Write. User data and
 * events are dropped while enabled_ is false, which it is until collection is switched on.
 */
#include "engine/backends/plugins_desktop/DesktopAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/backends/plugins_desktop/PluginFiles.h"
#include "engine/core/Debug.h"
#include "engine/data/JsonText.h"
#include "engine/files/FileReader.h"
#include "engine/files/FileWriter.h"

namespace engine {

namespace {
nlohmann::json Record(const char* kind) { return {{"time", UtcTimestamp()}, {"kind", kind}}; }
}  // namespace

void DesktopAnalytics::Write(const nlohmann::json& record) const {
    // Indent -1 keeps the record on one line, as ReadLog splits the log at newlines. The replace
    // handler substitutes invalid UTF-8, for which dump would otherwise throw.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Debug::Log("Analytics: " + line);  // on the console with --verbose (?verbose=1 on the web)
    FileWriter::AppendCapped(file_, line + "\n", kMaxLogBytes);
}

std::vector<nlohmann::json> DesktopAnalytics::ReadLog(const std::filesystem::path& file) {
    std::vector<nlohmann::json> records;
    const FileText log = FileReader::Read(file);
    std::string_view text = log.text;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline gives npos; the whole rest is then removed, which ends the
        // loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        nlohmann::json record;
        // ParseJson returns an error when it fails, so the negation means the line parsed.
        if (!ParseJson(line, record) && record.is_object() && record.contains("kind"))
            records.push_back(std::move(record));
    }
    return records;
}

DesktopAnalytics::DesktopAnalytics(const std::filesystem::path& dataFolder) : file_(dataFolder / "analytics.jsonl") {}

void DesktopAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onMainThread) {
    if (!onMainThread) return;
    // Queued even though the answer is known: the caller hears it from a later Poll, not inside
    // this call.
    completions_.Post([done = std::move(onMainThread)] { done(DependencyStatus::Available); });
}

void DesktopAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    enabled_ = enabled;
    auto r = Record("collection");
    r["enabled"] = enabled;
    Write(r);
}

void DesktopAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!enabled_) return;
    auto r = Record("userProperty");
    r["name"] = name;
    r["value"] = value;
    Write(r);
}

void DesktopAnalytics::SetUserId(const std::string& userId) {
    if (!enabled_) return;
    auto r = Record("userId");
    r["value"] = userId;
    Write(r);
}

void DesktopAnalytics::LogEvent(const std::string& name, const std::string& parameterName, double value) {
    if (!enabled_) return;
    auto r = Record("event");
    r["name"] = name;
    r["parameter"] = parameterName;
    r["value"] = value;  // a value that is not finite is written as null
    Write(r);
}

}  // namespace engine
