#pragma once
// Implements: the deliver command a reminder's timer runs (`wibblo --deliver-reminder ID`): the
//   reminder's title and text, as the schedule file keeps them, shown by the desktop's
//   notification service (org.freedesktop.Notifications on the session bus, libdbus-1) with the
//   game's icon and, where the service has actions, one that opens the game.
// Does not: schedule anything, or show a reminder the game has cancelled (it is gone from the file).
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct ReminderDelivery {
    std::filesystem::path dataFolder;
    int id = 0;
    std::string icon;                   // a picture's path or an icon theme's name
    std::vector<std::string> openGame;  // the command a click on the notification starts
    double waitForClickSeconds = 3600;  // how long a shown reminder may still be clicked
};

// 0 when the reminder was shown (or is no longer scheduled: nothing to show); 1, with a line on
// stderr, when it could not be (an unreadable schedule, no bus, no notification service).
int DeliverReminder(const ReminderDelivery& delivery);

}  // namespace engine
