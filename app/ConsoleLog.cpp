/*
 * Writes engine log entries to stderr, one line each, with a tag for warnings and errors and the
 * context appended when there is one.
 */
#include "app/ConsoleLog.h"

#include <cstdio>

#include "engine/core/Debug.h"

namespace wibblo {

void RouteLogToConsole(bool verbose) {
    // Turned off before the sink goes in, so the sink alone decides what reaches the console.
    engine::Debug::SetConsoleOutput(false);
    engine::Debug::AddSink([verbose](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Info && !verbose) return;
        const char* tag = e.level == engine::LogLevel::Error     ? "error: "
                          : e.level == engine::LogLevel::Warning ? "warning: "
                                                                 : "";
        if (e.context.empty()) std::fprintf(stderr, "%s%s\n", tag, e.message.c_str());
        else std::fprintf(stderr, "%s%s (context: %s)\n", tag, e.message.c_str(), e.context.c_str());
    });
}

}  // namespace wibblo
