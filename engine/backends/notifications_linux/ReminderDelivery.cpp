/*
 * Shows one scheduled reminder on the desktop and, where a click can be reported, stays alive to
 * start the game when it comes. The entry is looked up by id in the schedule file first, so a
 * cancelled reminder ends the run before the bus is touched. After that one private session bus
 * connection carries everything in a fixed order: ask for the service's capabilities, subscribe to
 * its signals, send the notification, wait for the click. The capabilities decide both whether the
 * body is escaped and whether there is an action to wait for. Failures end in one line on stderr
 * and exit code 1.
 */
#include "engine/backends/notifications_linux/ReminderDelivery.h"

#include <dbus/dbus.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/backends/plugins_desktop/DesktopNotifications.h"
#include "engine/backends/shared/Processes.h"
#include "engine/files/FileReader.h"

namespace engine {

namespace {
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
// Applies to each blocking call by itself: a silent service can cost five seconds for the
// capabilities and five more for the notification.
constexpr int kCallTimeoutMs = 5000;
// The notification specification reserves this key for a click on the notification itself, as
// opposed to a button on it.
constexpr const char* kOpenAction = "default";

struct MessageDeleter {
    void operator()(DBusMessage* m) const { dbus_message_unref(m); }
};
using Message = std::unique_ptr<DBusMessage, MessageDeleter>;

// libdbus wants a private connection closed before its last reference is dropped; a shared one
// must not be closed at all, so this suits only dbus_bus_get_private.
struct Connection {
    DBusConnection* bus = nullptr;
    ~Connection() {
        if (bus) {
            dbus_connection_close(bus);
            dbus_connection_unref(bus);
        }
    }
};

// Returns the exit code, so that a caller can report and leave in one statement.
int Fail(const std::string& why) {
    std::fprintf(stderr, "wibblo: reminder not shown: %s\n", why.c_str());
    return 1;
}

// The service's reply to `call`, or nullptr with the reason.
Message Call(DBusConnection* bus, DBusMessage* call, std::string& error) {
    DBusError e;
    dbus_error_init(&e);
    // An error reply from the service also comes back as null with `e` filled in, so a non-null
    // reply is a real answer.
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, kCallTimeoutMs, &e);
    if (!reply) {
        // Copied before dbus_error_free releases the text.
        error = e.message ? e.message : "no reply";
        dbus_error_free(&e);
    }
    return Message(reply);
}

// Any failure gives an empty list, which the caller takes as a service without actions or markup:
// the reminder is then still tried, as plain text.
std::vector<std::string> Capabilities(DBusConnection* bus) {
    std::vector<std::string> out;
    Message call(dbus_message_new_method_call(kService, kPath, kService, "GetCapabilities"));
    std::string error;
    Message reply = call ? Call(bus, call.get(), error) : nullptr;
    DBusMessageIter it, list;
    if (!reply || !dbus_message_iter_init(reply.get(), &it) || dbus_message_iter_get_arg_type(&it) != DBUS_TYPE_ARRAY)
        return out;
    dbus_message_iter_recurse(&it, &list);
    while (dbus_message_iter_get_arg_type(&list) == DBUS_TYPE_STRING) {
        const char* s = nullptr;
        dbus_message_iter_get_basic(&list, &s);
        out.emplace_back(s);
        dbus_message_iter_next(&list);
    }
    return out;
}

// A body the service reads as markup must not have the text's own <, > and & taken for it.
std::string EscapeMarkup(const std::string& text) {
    // One pass over the source, so the ampersands it adds are not escaped again: "a<b & c" becomes
    // "a&lt;b &amp; c".
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

bool AppendString(DBusMessageIter* it, const std::string& s) {
    const char* p = s.c_str();
    return dbus_message_iter_append_basic(it, DBUS_TYPE_STRING, &p);
}

// Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout) -> id.
Message NotifyCall(const std::string& icon, const std::string& title, const std::string& body, bool withAction) {
    Message call(dbus_message_new_method_call(kService, kPath, kService, "Notify"));
    if (!call) return nullptr;
    DBusMessageIter it, actions, hints, entry, value;
    dbus_message_iter_init_append(call.get(), &it);
    const dbus_uint32_t replaces = 0;
    const dbus_int32_t expire = -1;
    // Once one append fails, `ok` skips all the later ones, and the half-built message is released
    // on return. The order of the arguments is the signature the service checks.
    bool ok = AppendString(&it, "Wibblo") && dbus_message_iter_append_basic(&it, DBUS_TYPE_UINT32, &replaces) &&
              AppendString(&it, icon) && AppendString(&it, title) && AppendString(&it, body);
    // The array is sent even when it stays empty, because the signature requires it. Its strings
    // go in pairs, a key and then its label.
    ok = ok && dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "s", &actions);
    if (ok && withAction) ok = AppendString(&actions, kOpenAction) && AppendString(&actions, "Wibblo");
    ok = ok && dbus_message_iter_close_container(&it, &actions);
    ok = ok && dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "{sv}", &hints);
    // The desktop entry lets the service group the reminders under the game and its icon.
    ok = ok && dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry) &&
         AppendString(&entry, "desktop-entry") &&
         dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "s", &value) && AppendString(&value, "wibblo") &&
         dbus_message_iter_close_container(&entry, &value) && dbus_message_iter_close_container(&hints, &entry);
    ok = ok && dbus_message_iter_close_container(&it, &hints);
    ok = ok && dbus_message_iter_append_basic(&it, DBUS_TYPE_INT32, &expire);
    return ok ? std::move(call) : nullptr;
}

// True when the service says notification `id` was clicked; false once it is closed, the bus goes
// away or `seconds` pass.
bool WaitForClick(DBusConnection* bus, dbus_uint32_t id, double seconds) {
    using Clock = std::chrono::steady_clock;
    // The steady clock keeps the wait's length right when the system time is changed. Zero or
    // negative seconds skip the loop and count as no click.
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end) {
        // Blocks for at most a second, so the deadline is checked again even on a quiet bus; the
        // wait can overrun it by about that much.
        if (!dbus_connection_read_write(bus, 1000)) return false;
        while (Message m{dbus_connection_pop_message(bus)}) {
            dbus_uint32_t about = 0;
            const char* action = "";
            // The signals are broadcast for every program's notifications, so the id has to match
            // as well as the action.
            if (dbus_message_is_signal(m.get(), kService, "ActionInvoked") &&
                dbus_message_get_args(m.get(), nullptr, DBUS_TYPE_UINT32, &about, DBUS_TYPE_STRING, &action,
                                      DBUS_TYPE_INVALID) &&
                about == id && std::string(action) == kOpenAction)
                return true;
            if (dbus_message_is_signal(m.get(), kService, "NotificationClosed") &&
                dbus_message_get_args(m.get(), nullptr, DBUS_TYPE_UINT32, &about, DBUS_TYPE_INVALID) && about == id)
                return false;
        }
    }
    return false;
}
}  // namespace

int DeliverReminder(const ReminderDelivery& delivery) {
    const std::filesystem::path file = delivery.dataFolder / "notifications.json";
    const FileText text = FileReader::Read(file, DesktopNotifications::kMaxFileBytes);
    // The game cancels by emptying the schedule: a timer that fires late finds nothing to show.
    if (text.status == ReadStatus::Missing) return 0;
    if (!text.ok()) return Fail(file.string() + ": " + text.error);
    std::string error;
    // Any entry of the file, however late: its timer has just fired.
    const auto entries = DesktopNotifications::ReadSchedule(text.text, 0, error);
    if (!error.empty()) return Fail(file.string() + ": " + error);
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.request.id == delivery.id; });
    // A missing entry counts as cancelled, not as a failure.
    if (found == entries.end()) return 0;

    DBusError e;
    dbus_error_init(&e);
    Connection connection;
    connection.bus = dbus_bus_get_private(DBUS_BUS_SESSION, &e);
    if (!connection.bus) {
        const std::string why = e.message ? e.message : "no session bus";
        dbus_error_free(&e);
        return Fail(why);
    }
    // Bus connections from libdbus end the whole process on disconnect by default; off, a lost bus
    // comes back as a failed call or an ended wait.
    dbus_connection_set_exit_on_disconnect(connection.bus, false);

    const auto capabilities = Capabilities(connection.bus);
    auto has = [&](const char* c) {
        return std::find(capabilities.begin(), capabilities.end(), c) != capabilities.end();
    };
    // With no command to run, no action is offered, and the process ends as soon as the reminder
    // is shown.
    const bool actions = has("actions") && !delivery.openGame.empty();
    const std::string body = has("body-markup") ? EscapeMarkup(found->request.text) : found->request.text;
    // Listening before the notification exists: a quick click is not missed.
    if (actions) {
        // Passing `e` makes this wait for the bus's answer, so the match is in place before Notify
        // is sent. A refusal is dropped: the reminder matters more than its click.
        dbus_bus_add_match(connection.bus, "type='signal',interface='org.freedesktop.Notifications'", &e);
        if (dbus_error_is_set(&e)) dbus_error_free(&e);
    }
    Message call = NotifyCall(delivery.icon, found->request.title, body, actions);
    if (!call) return Fail("out of memory");
    Message reply = Call(connection.bus, call.get(), error);
    dbus_uint32_t shown = 0;
    // A reply without the notification's id counts as a failure too; `error` is empty then, hence
    // "bad reply".
    if (!reply || !dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_UINT32, &shown, DBUS_TYPE_INVALID))
        return Fail("the notification service did not take it (" + (error.empty() ? "bad reply" : error) + ")");
    // A reminder closed or left unclicked still ends in 0; only a click whose command cannot start
    // is a failure.
    if (actions && WaitForClick(connection.bus, shown, delivery.waitForClickSeconds) &&
        !LaunchDetached(delivery.openGame))
        return Fail("cannot start " + delivery.openGame.front());
    return 0;
}

}  // namespace engine
