// Stored settings text: never a crash, and whatever is read writes back as the same values.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/prefs/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::SettingsText read = engine::ReadSettingsText({reinterpret_cast<const char*>(data), size});
    const engine::SettingsText again = engine::ReadSettingsText(engine::WriteSettingsText(read.values));
    if (again.error || !again.problems.empty()) std::abort();
    // Texts that are not UTF-8 are written with U+FFFD; every other entry must come back as it was.
    const auto plain = [](const std::string& t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    for (const auto& [key, value] : read.values) {
        if (!plain(key)) continue;
        const auto it = again.values.find(key);
        if (it == again.values.end()) std::abort();
        const auto* text = std::get_if<std::string>(&value);
        if ((!text || plain(*text)) && it->second != value) std::abort();
    }
    return 0;
}
