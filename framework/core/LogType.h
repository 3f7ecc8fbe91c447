#pragma once
// Log level switch of the framework log.
#include <cstdint>

namespace VeyraEngine::Utils {

enum class LogType : std::int32_t {
    Default = 0,
    ErrorsOnly = 1,
    Verbose = 2,  // as the framework defines it, this level silences Log (LogError still writes)
};

}  // namespace VeyraEngine::Utils
