#pragma once
// The plugins of a desktop, also served in the browser: nothing reaches a network or a store.
// Implements: AdsPlugin (a house interstitial, DesktopAds.h), AnalyticsPlugin (a JSON-lines log,
// DesktopAnalytics.h), SharePlugin (files and the clipboard, DesktopShare.h) and
// NotificationsPlugin (a kept schedule, DesktopNotifications.h, shown by the ReminderTimers given).
// Does not: show real ads, send analytics anywhere, or pop a notification up by itself.
#include <filesystem>

#include "engine/backends/plugins_desktop/DesktopAds.h"
#include "engine/backends/plugins_desktop/DesktopNotifications.h"

namespace engine {

// Installs the four on the current world, writing under `dataFolder`.
void InstallDesktopPlugins(const std::filesystem::path& dataFolder, DesktopAdsSettings ads = {},
                           DesktopNotificationsSettings notifications = {});

}  // namespace engine
