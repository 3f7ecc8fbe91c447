#pragma once
// Local notifications on the desktop: nothing pops up, but the schedule is kept in
// <dataFolder>/notifications.json, rewritten on every change. Entries whose time has passed
// count as shown and are dropped when the file is read at start-up.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/plugins/NotificationsPlugin.h"

namespace engine {

class DesktopNotifications final : public NotificationsPlugin {
public:
    struct Scheduled {
        NotificationRequest request;
        double dueUnixSeconds = 0;
    };

    // A schedule bigger than this is not one the game wrote.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    explicit DesktopNotifications(const std::filesystem::path& dataFolder);
    // The entries of a schedule file still due after `now`; a bad file gives none and `error`.
    // Fields of a hand-edited or damaged entry may have any type: only what fits is taken.
    static std::vector<Scheduled> ReadSchedule(std::string_view text, double now, std::string& error);

    int Send(const NotificationRequest& request) override;
    void CancelAll() override;

    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void Load();
    void Write() const;

    std::filesystem::path file_;
    std::vector<Scheduled> scheduled_;
};

}  // namespace engine
