/*
 * Keeps the current schedule apart from the history of sends, so cancelling clears only the
 * schedule.
 */
#include "engine/backends/plugins_recording/RecordingNotifications.h"

#include <algorithm>

namespace engine {

int RecordingNotifications::Send(const NotificationRequest& request) {
    NotificationRequest r = request;
    // On a fresh object, explicit id 7 makes the next given id 8; sending 7 again replaces its
    // scheduled entry.
    if (r.id <= 0) r.id = nextId_++;
    else nextId_ = std::max(nextId_, r.id + 1);
    std::erase_if(scheduled, [&](const NotificationRequest& e) { return e.id == r.id; });
    scheduled.push_back(r);
    sent.push_back(r);
    return r.id;
}

void RecordingNotifications::CancelAll() {
    ++cancelAllCalls;
    scheduled.clear();
}

}  // namespace engine
