#pragma once
// Implements: ReminderTimers with the user's service manager: each reminder becomes a transient
//   timer (`systemd-run --user --on-calendar=...`) that runs the game's own deliver command
//   (`wibblo --deliver-reminder ID`, ReminderDelivery.h) at its time, game running or not.
// Does not: show anything itself, keep timers across a reboot (transient units live in memory),
//   or pass any text of the game to the timers: they carry only the reminder's id.
// Units are named wibblo-reminder-<tag>-<id>, the tag a digest of the data folder, so that two
// data folders (players, tests) never cancel each other's.
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/plugins_desktop/ReminderTimers.h"

namespace engine {

class SystemdReminderTimers final : public ReminderTimers {
public:
    // The timers where the desktop has a user service manager and a session bus to show the
    // reminders on; nullptr with the reason otherwise.
    static std::unique_ptr<SystemdReminderTimers> Open(const std::filesystem::path& dataFolder, std::string& whyNot);
    ~SystemdReminderTimers() override;

    void Schedule(int id, double dueUnixSeconds) override;
    void CancelAll() override;
    void Poll() override;

    // "2024-05-01 12:00:05 UTC": the calendar time systemd reads, rounded up to the second.
    static std::string CalendarTime(double unixSeconds);

private:
    SystemdReminderTimers(std::filesystem::path dataFolder, std::string executable, std::string systemdRun,
                          std::string systemctl);
    // Starts one command; a cancel waits for the schedules before it and they for it, so that a
    // stop never overtakes the timers it is meant to stop.
    void Start(std::vector<std::string> argv, bool isCancel);
    void Collect(bool wait);

    struct Running {
        pid_t pid;
        std::string what;
        bool isCancel;
    };
    std::filesystem::path dataFolder_;
    std::string executable_, systemdRun_, systemctl_;
    std::string unitPrefix_;  // "wibblo-reminder-<tag>-"
    std::vector<Running> running_;
    bool toldFailure_ = false;
};

}  // namespace engine
