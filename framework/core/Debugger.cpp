/*
 * Holds the gates that Debugger's templates test before building any argument text, and the shared
 * last step that formats and logs the message.
 */
#include "framework/core/Debugger.h"

#include "engine/core/Debug.h"
#include "framework/core/Veyra.h"

namespace VeyraEngine::Utils {

bool Debugger::LogAllowed() { return Veyra::LoggingType != LogType::Verbose && Veyra::EnableLog(); }

bool Debugger::ErrorAllowed() { return Veyra::EnableLog(); }

void Debugger::Write(std::string_view message, std::span<const std::string> args, const engine::Object* context) {
    engine::Debug::Log(CompositeFormat(message, args), context);
}

}  // namespace VeyraEngine::Utils
