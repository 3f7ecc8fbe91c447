#pragma once
// Implements: NotificationsPlugin as a record of what is scheduled and sent.
// Does not: deliver a notification.
// Local notifications for tests: what is scheduled now, and every call made.
#include <vector>

#include "engine/plugins/NotificationsPlugin.h"

namespace engine {

class RecordingNotifications final : public NotificationsPlugin {
public:
    int Send(const NotificationRequest& request) override;
    void CancelAll() override;

    std::vector<NotificationRequest> scheduled;  // with the ids given
    std::vector<NotificationRequest> sent;       // every Send, in order
    int cancelAllCalls = 0;

private:
    int nextId_ = 1;
};

}  // namespace engine
