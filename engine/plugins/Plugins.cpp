/*
 * Holds one implementation of each plugin kind and hands it out through static accessors that look
 * up the current world's instance. The constructor fills all four slots with recording fakes and
 * Set ignores null, so the accessors dereference without a check. BeginFrame then polls the four
 * in a fixed order.
 */
#include "engine/plugins/Plugins.h"

#include "engine/backends/plugins_recording/RecordingAds.h"
#include "engine/backends/plugins_recording/RecordingAnalytics.h"
#include "engine/backends/plugins_recording/RecordingNotifications.h"
#include "engine/backends/plugins_recording/RecordingShare.h"
#include "engine/core/World.h"

namespace engine {

Plugins::Plugins()
    : ads_(std::make_unique<RecordingAds>()),
      analytics_(std::make_unique<RecordingAnalytics>()),
      share_(std::make_unique<RecordingShare>()),
      notifications_(std::make_unique<RecordingNotifications>()) {}

Plugins::~Plugins() = default;

Plugins& Plugins::Current() { return World::Current().GetSystem<Plugins>(); }

AdsPlugin& Plugins::ads() { return *Current().ads_; }
AnalyticsPlugin& Plugins::analytics() { return *Current().analytics_; }
SharePlugin& Plugins::share() { return *Current().share_; }
NotificationsPlugin& Plugins::notifications() { return *Current().notifications_; }

// The replaced plugin is destroyed here, so a reference taken earlier from ads() or Install must
// not be used afterwards; the other overloads behave alike.
void Plugins::Set(std::unique_ptr<AdsPlugin> plugin) {
    if (plugin) Current().ads_ = std::move(plugin);
}
void Plugins::Set(std::unique_ptr<AnalyticsPlugin> plugin) {
    if (plugin) Current().analytics_ = std::move(plugin);
}
void Plugins::Set(std::unique_ptr<SharePlugin> plugin) {
    if (plugin) Current().share_ = std::move(plugin);
}
void Plugins::Set(std::unique_ptr<NotificationsPlugin> plugin) {
    if (plugin) Current().notifications_ = std::move(plugin);
}

void Plugins::BeginFrame(World& world) {
    // Read once, so that all four plugins see the same time in a frame.
    const double now = world.clock().realtimeSinceStartup;
    ads_->Poll(now);
    analytics_->Poll(now);
    share_->Poll(now);
    notifications_->Poll(now);
}

}  // namespace engine
