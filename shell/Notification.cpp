/*
 * Moves between foreground and background drive the pending notifications. Going to the background
 * sends the whole batch again from NotificationConfig; waking or coming back clears it, so
 * reminders left by an earlier run go as soon as the component wakes.
 */
#include "shell/Notification.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/data/Register.h"
#include "engine/plugins/NotificationsPlugin.h"
#include "engine/plugins/Plugins.h"
#include "shell/NotificationConfig.h"

namespace Zelvo::Plus {

namespace {
const bool registered = engine::RegisterComponent<Notification, engine::MonoBehaviour>("Zelvo.Plus.Notification",
                                                                                       "Zelvo.Plus", [](auto&) {});

constexpr engine::Color kIconColor{1.0f, 0.3f, 0.15f, 1.0f};
}  // namespace

void Notification::Awake() { engine::Plugins::notifications().CancelAll(); }

void Notification::OnApplicationPause(bool paused) {
    engine::Debug::Log(std::string("OnApplicationPause: ") + (paused ? "True" : "False"), this);
    engine::NotificationsPlugin& plugin = engine::Plugins::notifications();
    if (!paused) {
        plugin.CancelAll();
        return;
    }
    // The pairs below point at the config's own strings, which outlive this call because the
    // record lives with the world.
    const NotificationConfig& config = NotificationConfig::Get();
    // Each text twice, at two delays.
    const std::pair<int, const std::string*> reminders[] = {
        {config.day3_time, &config.day3_text},
        {config.day7_time, &config.day7_text},
        {config.life_full_time, &config.lift_full},
        {config.next_day_time, &config.next_day_text},
        {150000, &config.day3_text},
        {300000, &config.day7_text},
        {40000, &config.lift_full},
        {20000, &config.next_day_text},
    };
    // Array order is not delivery order. With the header's default times the delays run 4500,
    // 20000, 40000, 86400, 150000, 259200, 300000 and 604800 seconds.
    for (const auto& [delay, text] : reminders) {
        engine::NotificationRequest request;
        request.delaySeconds = delay;
        request.title = config.NoticeTitle;
        request.text = *text;
        request.iconColor = kIconColor;
        request.smallIcon = engine::NotificationIcon::Bell;
        plugin.Send(request);
    }
}

}  // namespace Zelvo::Plus
