#pragma once
// The reminders' title, texts and times. The texts are read from the localization once, at first
// use in a run (the first trip to the background), and kept: a language chosen later reaches the
// reminders at the next start. One run is one world, so the record lives with the world.
#include <string>

#include "engine/core/WorldSystem.h"

namespace Zelvo::Plus {

class NotificationConfig final : public engine::WorldSystem {
public:
    // The record of the current world, filled on this first call.
    static const NotificationConfig& Get();

    // Filled from the current language: made only through Get (World::GetSystem).
    NotificationConfig();

    std::string NoticeTitle;
    int life_full_time = 4500;  // seconds
    std::string lift_full;
    int next_day_time = 86400;
    std::string next_day_text;
    int day3_time = 259200;
    std::string day3_text;
    int day7_time = 604800;
    std::string day7_text;
};

}  // namespace Zelvo::Plus
