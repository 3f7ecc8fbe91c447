// One language's texts file.
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "framework/localization/TextTableFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Debug::SetConsoleOutput(false);
    // The length is passed explicitly, so zero bytes reach the reader too; the result is not
    // checked.
    VeyraEngine::Localization::ReadTextTable(std::string(reinterpret_cast<const char*>(data), size), "fuzzed.json");
    return 0;
}
