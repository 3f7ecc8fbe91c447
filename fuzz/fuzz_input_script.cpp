// The --input script: JSON lines of events.
#include <cstdint>
#include <string>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<wibblo::ScriptEvent> events;
    wibblo::ParseInputScript(std::string(reinterpret_cast<const char*>(data), size), events);
    return 0;
}
