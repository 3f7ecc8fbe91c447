#pragma once
// Local notifications: shown by the device after a delay, even when the app is not running.
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// The plugin's small-icon set.
enum class NotificationIcon { Bell, Clock, Event, Heart, Message, Star };
std::string_view NotificationIconName(NotificationIcon icon);  // "bell"...

struct NotificationRequest {
    int id = 0;  // 0: the plugin picks one; an id in use replaces that notification
    double delaySeconds = 0;
    std::string title;
    std::string text;
    Color iconColor{1, 1, 1, 1};
    NotificationIcon smallIcon = NotificationIcon::Bell;
};

class NotificationsPlugin {
public:
    virtual ~NotificationsPlugin() = default;
    // Schedules the notification; returns its id.
    virtual int Send(const NotificationRequest& request) = 0;
    // Removes every notification this app scheduled that has not been shown yet.
    virtual void CancelAll() = 0;
    virtual void Poll(double realTime) { (void)realTime; }
};

}  // namespace engine
