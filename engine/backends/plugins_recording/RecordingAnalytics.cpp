#include "engine/backends/plugins_recording/RecordingAnalytics.h"

namespace engine {

void RecordingAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onMainThread) {
    ++dependencyChecks;
    if (!onMainThread) return;
    // The status is read when the answer goes out, so a test may set it after the call.
    completions_.Post([this, done = std::move(onMainThread)] { done(status); });
}

}  // namespace engine
