#pragma once
// The plugins installed on the current world: ads, analytics, share and local notifications.
// Until the app installs others they are the recording fakes (engine/backends/plugins_recording),
// so tests never write files or show anything. Each frame starts by letting them deliver their completions.
#include <memory>

#include "engine/core/WorldSystem.h"
#include "engine/plugins/AdsPlugin.h"
#include "engine/plugins/AnalyticsPlugin.h"
#include "engine/plugins/NotificationsPlugin.h"
#include "engine/plugins/SharePlugin.h"

namespace engine {

class Plugins final : public WorldSystem {
public:
    Plugins();
    ~Plugins() override;

    static AdsPlugin& ads();
    static AnalyticsPlugin& analytics();
    static SharePlugin& share();
    static NotificationsPlugin& notifications();

    // Installs an implementation on the current world and returns it (tests keep the fake).
    template <class T>
    static T& Install(std::unique_ptr<T> plugin) {
        T& installed = *plugin;
        Set(std::move(plugin));
        return installed;
    }

    void BeginFrame(World& world) override;
    int order() const override { return -90; }  // after input, before anything reads the plugins

private:
    static Plugins& Current();
    static void Set(std::unique_ptr<AdsPlugin> plugin);
    static void Set(std::unique_ptr<AnalyticsPlugin> plugin);
    static void Set(std::unique_ptr<SharePlugin> plugin);
    static void Set(std::unique_ptr<NotificationsPlugin> plugin);

    std::unique_ptr<AdsPlugin> ads_;
    std::unique_ptr<AnalyticsPlugin> analytics_;
    std::unique_ptr<SharePlugin> share_;
    std::unique_ptr<NotificationsPlugin> notifications_;
};

}  // namespace engine
