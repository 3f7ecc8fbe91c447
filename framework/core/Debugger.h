#pragma once
// The framework log: writes to the engine's log only while Veyra::EnableLog() is true, which is
// never the case on a device. Messages are composite formats ("{0} of {1}").
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "framework/core/CompositeFormat.h"

namespace engine {
class Object;
}

namespace VeyraEngine::Utils {

template <class... Args>
concept NoContextFirst =
    sizeof...(Args) == 0 ||
    !std::is_convertible_v<std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>, const engine::Object*>;

class Debugger {
public:
    // Silent while Veyra::LoggingType is Verbose.
    template <class... Args>
    static void Log(std::string_view message, const Args&... args) {
        if (LogAllowed()) Write(message, Texts(args...), nullptr);
    }
    template <class... Args>
    requires NoContextFirst<Args...>
    static void LogError(std::string_view message, const Args&... args) {
        if (ErrorAllowed()) Write(message, Texts(args...), nullptr);
    }
    // `context` names the object the message is about.
    template <class... Args>
    static void LogError(std::string_view message, const engine::Object* context, const Args&... args) {
        if (ErrorAllowed()) Write(message, Texts(args...), context);
    }

private:
    static bool LogAllowed();
    static bool ErrorAllowed();
    static void Write(std::string_view message, std::span<const std::string> args, const engine::Object* context);

    template <class... Args>
    static std::array<std::string, sizeof...(Args)> Texts(const Args&... args) {
        return {FormatArgument(args)...};
    }
};

}  // namespace VeyraEngine::Utils
