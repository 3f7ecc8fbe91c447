#include "engine/backends/notifications_linux/SystemdReminderTimers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "engine/backends/shared/Processes.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {
// FNV-1a: a short, stable name for a folder.
std::string TagOf(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", h);
    return tag;
}

bool HasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

// systemctl's code for "no such unit": stopping timers that are gone is no failure.
constexpr int kNoSuchUnit = 5;
}  // namespace

std::unique_ptr<SystemdReminderTimers> SystemdReminderTimers::Open(const std::filesystem::path& dataFolder,
                                                                   std::string& whyNot) {
    const std::string run = FindOnPath("systemd-run"), ctl = FindOnPath("systemctl");
    const std::string executable = ExecutablePath();
    if (run.empty() || ctl.empty()) {
        whyNot = "no user service manager (systemd-run and systemctl are not both on PATH)";
    } else if (!HasSessionBus()) {
        whyNot = "no session bus (DBUS_SESSION_BUS_ADDRESS is not set and XDG_RUNTIME_DIR has no bus)";
    } else if (executable.empty()) {
        whyNot = "the game cannot tell where its executable is";
    } else {
        std::error_code ec;
        const auto absolute = std::filesystem::absolute(dataFolder, ec);
        return std::unique_ptr<SystemdReminderTimers>(
            new SystemdReminderTimers(ec ? dataFolder : absolute, executable, run, ctl));
    }
    return nullptr;
}

SystemdReminderTimers::SystemdReminderTimers(std::filesystem::path dataFolder, std::string executable,
                                             std::string systemdRun, std::string systemctl)
    : dataFolder_(std::move(dataFolder)),
      executable_(std::move(executable)),
      systemdRun_(std::move(systemdRun)),
      systemctl_(std::move(systemctl)),
      unitPrefix_("wibblo-reminder-" + TagOf(dataFolder_.string()) + "-") {}

// The timers are the service manager's and stay when the game ends. The commands still setting
// them up are not waited for: they finish on their own once init adopts them, and waiting for a
// busy service manager kept a closed game alive for seconds.
SystemdReminderTimers::~SystemdReminderTimers() { Collect(false); }

std::string SystemdReminderTimers::CalendarTime(double unixSeconds) {
    const double clamped = std::isfinite(unixSeconds) ? std::clamp(std::ceil(unixSeconds), 0.0, 253402300799.0) : 0.0;
    const std::time_t t = static_cast<std::time_t>(clamped);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

void SystemdReminderTimers::Schedule(int id, double dueUnixSeconds) {
    std::vector<std::string> argv = {systemdRun_, "--user", "--quiet", "--collect",
                                     "--unit=" + unitPrefix_ + std::to_string(id), "--description=Wibblo reminder",
                                     "--on-calendar=" + CalendarTime(dueUnixSeconds), "--timer-property=AccuracySec=1s",
                                     // A timer that has fired unloads, so that its name is free for the next one.
                                     "--timer-property=RemainAfterElapse=no"};
    // The service manager's environment may name another bus than the one this desktop shows on,
    // and the game a click opens shows on this display.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value)
            argv.push_back(std::string("--setenv=") + name + "=" + value);
    argv.insert(argv.end(),
                {"--", executable_, "--deliver-reminder", std::to_string(id), "--data-dir", dataFolder_.string()});
    Start(std::move(argv), false);
}

void SystemdReminderTimers::CancelAll() {
    // A pattern, so that the timers of an earlier run (the game killed in the background) go too.
    Start({systemctl_, "--user", "--quiet", "stop", unitPrefix_ + "*.timer"}, true);
}

void SystemdReminderTimers::Start(std::vector<std::string> argv, bool isCancel) {
    if (std::any_of(running_.begin(), running_.end(), [&](const Running& r) { return r.isCancel != isCancel; }))
        Collect(true);
    const pid_t pid = StartProcess(argv);
    if (pid < 0) {
        if (!toldFailure_) Debug::LogWarning("Reminders: cannot start " + argv[0] + "; reminders may not show");
        toldFailure_ = true;
        return;
    }
    running_.push_back({pid, std::filesystem::path(argv[0]).filename().string(), isCancel});
}

void SystemdReminderTimers::Poll() {
    if (!running_.empty()) Collect(false);
}

void SystemdReminderTimers::Collect(bool wait) {
    std::erase_if(running_, [&](const Running& r) {
        const int code = wait ? WaitForProcess(r.pid) : PollProcess(r.pid);
        if (code == kStillRunning) return false;
        if (code != 0 && !(r.isCancel && code == kNoSuchUnit) && !toldFailure_) {
            toldFailure_ = true;
            Debug::LogWarning("Reminders: " + r.what + " ended with code " + std::to_string(code) +
                              "; reminders may not show");
        }
        return true;
    });
}

}  // namespace engine
