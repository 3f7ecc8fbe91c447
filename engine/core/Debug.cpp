/*
 * Turns each message into a LogEntry, prints it to stderr while console output is on, then hands
 * it to the registered sinks. Log, LogWarning and LogError differ only in the level they pass to
 * Write. The sink list and the console flag are shared by the whole program and have no locking.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Object.h"

namespace engine {

namespace {
struct SinkEntry {
    int id;
    Debug::Sink sink;
};
// Built on first call, so a sink can be added even while other globals are still being
// initialised.
std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}
int g_lastSink = 0;
bool g_console = true;
}  // namespace

void Debug::Write(LogLevel level, std::string_view message, const Object* context) {
    LogEntry e{level, std::string(message), context ? context->name() : std::string()};
    if (g_console) {
        const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        if (e.context.empty()) std::fprintf(stderr, "%s%s\n", tag, e.message.c_str());
        else std::fprintf(stderr, "%s%s (context: %s)\n", tag, e.message.c_str(), e.context.c_str());
    }
    // Iterates over a copy, so a sink may add or remove sinks. Such a change counts from the next
    // message: a sink removed now may still receive this entry.
    const auto sinks = Sinks();
    for (const auto& s : sinks) s.sink(e);
}

void Debug::Log(std::string_view m, const Object* c) { Write(LogLevel::Info, m, c); }
void Debug::LogWarning(std::string_view m, const Object* c) { Write(LogLevel::Warning, m, c); }
void Debug::LogError(std::string_view m, const Object* c) { Write(LogLevel::Error, m, c); }

int Debug::AddSink(Sink sink) {
    Sinks().push_back({++g_lastSink, std::move(sink)});
    return g_lastSink;
}
void Debug::RemoveSink(int id) {
    std::erase_if(Sinks(), [id](const SinkEntry& s) { return s.id == id; });
}
void Debug::SetConsoleOutput(bool on) { g_console = on; }

// The sink holds this object's address, which is why captures are not copyable and the destructor
// must unregister it.
LogCapture::LogCapture() : sink_(Debug::AddSink([this](const LogEntry& e) { entries_.push_back(e); })) {}
LogCapture::~LogCapture() { Debug::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}
bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

}  // namespace engine
