#pragma once
// Where the desktop's kept reminders are handed on so that they show at their time, also with the
// game closed (the user's service manager, notifications_linux/). DesktopNotifications keeps the
// schedule file either way; a deliverer reads a reminder's texts from it by id.
namespace engine {

class ReminderTimers {
public:
    virtual ~ReminderTimers() = default;
    // Reminder `id` of the schedule file shows at `dueUnixSeconds`.
    virtual void Schedule(int id, double dueUnixSeconds) = 0;
    // Every reminder this data folder's game handed on that has not shown yet is dropped.
    virtual void CancelAll() = 0;
    // Called every frame: collects what earlier calls started.
    virtual void Poll() {}
};

}  // namespace engine
