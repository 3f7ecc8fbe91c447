/*
 * Gives each small icon a fixed lowercase name; the returned views point at string literals, so
 * they stay valid for the whole run.
 */
#include "engine/plugins/NotificationsPlugin.h"

namespace engine {

std::string_view NotificationIconName(NotificationIcon icon) {
    switch (icon) {
        case NotificationIcon::Bell:
            return "bell";
        case NotificationIcon::Clock:
            return "clock";
        case NotificationIcon::Event:
            return "event";
        case NotificationIcon::Heart:
            return "heart";
        case NotificationIcon::Message:
            return "message";
        case NotificationIcon::Star:
            return "star";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "bell";
}

}  // namespace engine
