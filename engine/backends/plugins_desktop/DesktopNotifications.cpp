/*
 * Keeps the list of pending reminders in memory and mirrors it to a JSON file. The constructor
 * loads what is still due; Send and CancelAll then change the list and write it out whole. Send
 * saves before it sets a timer, and the timer gets only the id and due time. Due times are
 * absolute Unix seconds, so they stay valid across restarts.
 */
#include "engine/backends/plugins_desktop/DesktopNotifications.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/backends/plugins_desktop/PluginFiles.h"
#include "engine/core/Debug.h"
#include "engine/data/JsonText.h"
#include "engine/files/FileReader.h"
#include "engine/files/FileWriter.h"

namespace engine {

namespace {
using nlohmann::json;

// UtcTimestamp takes an offset from the present, so the absolute time is turned into one: due at
// 1000 with the clock at 940 passes 60.
std::string IsoFromUnix(double unixSeconds) { return UtcTimestamp(unixSeconds - UnixSecondsNow()); }

// Fields of a hand-edited or damaged file may have any type: take only what fits.
std::string Text(const json& e, const char* key) {
    const auto it = e.find(key);
    return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
}
// The 0 for a missing or wrongly typed field makes ReadSchedule drop the entry when that field is
// its id or, with a present-day `now`, its due time.
double Number(const json& e, const char* key) {
    const auto it = e.find(key);
    return it != e.end() && it->is_number() ? it->get<double>() : 0.0;
}
// `v` must be a number, or get throws; ReadSchedule checks all four channels before calling this.
float Channel(const json& v) { return static_cast<float>(std::clamp(v.get<double>(), 0.0, 1.0)); }

NotificationIcon IconFromName(const std::string& name) {
    for (auto icon : {NotificationIcon::Bell, NotificationIcon::Clock, NotificationIcon::Event, NotificationIcon::Heart,
                      NotificationIcon::Message, NotificationIcon::Star})
        if (NotificationIconName(icon) == name) return icon;
    // An unknown or empty name still gives a usable icon.
    return NotificationIcon::Bell;
}
}  // namespace

DesktopNotifications::DesktopNotifications(const std::filesystem::path& dataFolder,
                                           DesktopNotificationsSettings settings)
    : file_(dataFolder / "notifications.json"), settings_(std::move(settings)) {
    Load();
}

std::vector<DesktopNotifications::Scheduled> DesktopNotifications::ReadSchedule(std::string_view text, double now,
                                                                                std::string& error) {
    std::vector<Scheduled> out;
    json doc;
    if (auto why = ParseJson(text, doc)) {
        error = "not a schedule (" + *why + ")";
        return out;
    }
    if (!doc.is_object() || !doc.contains("notifications") || !doc["notifications"].is_array()) {
        error = "not a schedule {\"notifications\": [...]}";
        return out;
    }
    for (const json& e : doc["notifications"]) {
        if (!e.is_object()) continue;
        Scheduled s;
        const double id = Number(e, "id");
        // The range is tested before the cast because converting a double too large for int is
        // undefined. An id of 2.7 becomes 2; 0.5 or 1e9 becomes 0, and the entry is dropped below.
        s.request.id = id >= 1 && id < 1e9 ? static_cast<int>(id) : 0;
        s.request.title = Text(e, "title");
        s.request.text = Text(e, "text");
        s.request.delaySeconds = Number(e, "delaySeconds");
        s.request.smallIcon = IconFromName(Text(e, "smallIcon"));
        // The colour is taken whole or left at its default. [2, 0.5, 0, 1] is clamped to 1, 0.5,
        // 0, 1.
        if (const auto c = e.find("iconColor");
            c != e.end() && c->is_array() && c->size() == 4 &&
            std::all_of(c->begin(), c->end(), [](const json& v) { return v.is_number(); }))
            s.request.iconColor = {Channel((*c)[0]), Channel((*c)[1]), Channel((*c)[2]), Channel((*c)[3])};
        s.dueUnixSeconds = Number(e, "dueUnixSeconds");
        // An entry due exactly at `now` counts as past: with `now` at 100, 100 is dropped and 101
        // kept.
        if (s.request.id > 0 && s.dueUnixSeconds > now) out.push_back(std::move(s));
    }
    return out;
}

// A missing file is normal and gives no warning. Past entries are left out of memory here but stay
// in the file until the next Write.
void DesktopNotifications::Load() {
    const FileText file = FileReader::Read(file_, kMaxFileBytes);
    if (file.status == ReadStatus::Missing) return;
    // Starts with the read error, if there is one; ReadSchedule sets it when the text was read but
    // is not a schedule.
    std::string error = file.error;
    if (file.ok()) scheduled_ = ReadSchedule(file.text, UnixSecondsNow(), error);
    if (!error.empty())
        Debug::LogWarning("Notifications: " + file_.string() + ": " + error + "; starting with an empty schedule");
}

void DesktopNotifications::Write() const {
    json list = json::array();
    for (const Scheduled& s : scheduled_) {
        const auto& r = s.request;
        // "due" is a readable copy of the time: ReadSchedule uses only "dueUnixSeconds".
        list.push_back({{"id", r.id},
                        {"title", r.title},
                        {"text", r.text},
                        {"delaySeconds", r.delaySeconds},
                        {"due", IsoFromUnix(s.dueUnixSeconds)},
                        {"dueUnixSeconds", s.dueUnixSeconds},
                        {"iconColor", {r.iconColor.r, r.iconColor.g, r.iconColor.b, r.iconColor.a}},
                        {"smallIcon", std::string(NotificationIconName(r.smallIcon))}});
    }
    const json doc = {{"notifications", list}};
    FileWriter::ReplaceIfChanged(file_, doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
}

int DesktopNotifications::Send(const NotificationRequest& request) {
    Scheduled s;
    s.request = request;
    // The override comes before the check below, so it is held to the same rule: negative,
    // infinite or NaN delays become 0, which means due now.
    if (settings_.delaySeconds) s.request.delaySeconds = *settings_.delaySeconds;
    if (!std::isfinite(s.request.delaySeconds) || s.request.delaySeconds < 0) s.request.delaySeconds = 0;
    // A request without a positive id gets one above the highest pending: after 3 and 7 it is 8,
    // and with an empty list 1. The caller learns it from the return value.
    if (s.request.id <= 0) {
        int highest = 0;
        for (const auto& e : scheduled_) highest = std::max(highest, e.request.id);
        s.request.id = highest + 1;
    }
    s.dueUnixSeconds = UnixSecondsNow() + s.request.delaySeconds;
    // Sending an id that is already pending replaces the earlier reminder, so ids stay unique
    // among those sent.
    std::erase_if(scheduled_, [&](const Scheduled& e) { return e.request.id == s.request.id; });
    scheduled_.push_back(s);
    // Written before it is handed on: the deliverer reads the texts from the file.
    Write();
    if (settings_.timers) {
        settings_.timers->Schedule(s.request.id, s.dueUnixSeconds);
    } else if (!settings_.whyNoTimers.empty() && !toldWhyNoTimers_) {
        toldWhyNoTimers_ = true;
        Debug::LogWarning("Reminders will not show: " + settings_.whyNoTimers + " (they are kept in " + file_.string() +
                          ")");
    }
    return s.request.id;
}

void DesktopNotifications::CancelAll() {
    if (settings_.timers) settings_.timers->CancelAll();
    scheduled_.clear();
    Write();
}

}  // namespace engine
