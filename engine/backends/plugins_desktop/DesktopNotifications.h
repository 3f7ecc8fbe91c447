#pragma once
// Local notifications on the desktop: the schedule is kept in <dataFolder>/notifications.json,
// rewritten on every change, and handed to ReminderTimers where the desktop has them (they show
// each one at its time); without them nothing pops up. Entries whose time has passed count as
// shown and are dropped when the file is read at start-up.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/plugins_desktop/ReminderTimers.h"
#include "engine/plugins/NotificationsPlugin.h"

namespace engine {

struct DesktopNotificationsSettings {
    std::unique_ptr<ReminderTimers> timers;  // nullptr: the file only
    std::string whyNoTimers;                 // said once, at the first reminder, when there are none
    std::optional<double> delaySeconds;      // for trying them: every reminder falls due this soon
};

class DesktopNotifications final : public NotificationsPlugin {
public:
    struct Scheduled {
        NotificationRequest request;
        double dueUnixSeconds = 0;
    };

    // A schedule bigger than this is not one the game wrote.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    explicit DesktopNotifications(const std::filesystem::path& dataFolder, DesktopNotificationsSettings settings = {});
    // The entries of a schedule file still due after `now`; a bad file gives none and `error`.
    // Fields of a hand-edited or damaged entry may have any type: only what fits is taken.
    static std::vector<Scheduled> ReadSchedule(std::string_view text, double now, std::string& error);

    int Send(const NotificationRequest& request) override;
    void CancelAll() override;
    void Poll(double) override {
        if (settings_.timers) settings_.timers->Poll();
    }

    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void Load();
    void Write() const;

    std::filesystem::path file_;
    DesktopNotificationsSettings settings_;
    std::vector<Scheduled> scheduled_;
    bool toldWhyNoTimers_ = false;
};

}  // namespace engine
