/*
 * Builds the four desktop plugins and hands ownership of each to Plugins::Install, giving the
 * three that write files the same data folder.
 */
#include "engine/backends/plugins_desktop/DesktopPlugins.h"

#include <memory>
#include <utility>

#include "engine/backends/plugins_desktop/DesktopAnalytics.h"
#include "engine/backends/plugins_desktop/DesktopNotifications.h"
#include "engine/backends/plugins_desktop/DesktopShare.h"
#include "engine/plugins/Plugins.h"

namespace engine {

void InstallDesktopPlugins(const std::filesystem::path& dataFolder, DesktopAdsSettings ads,
                           DesktopNotificationsSettings notifications) {
    Plugins::Install(std::make_unique<DesktopAds>(ads));
    Plugins::Install(std::make_unique<DesktopAnalytics>(dataFolder));
    Plugins::Install(std::make_unique<DesktopShare>(dataFolder));
    // Moved, since this by-value parameter is not used again.
    Plugins::Install(std::make_unique<DesktopNotifications>(dataFolder, std::move(notifications)));
}

}  // namespace engine
