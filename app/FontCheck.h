#pragma once
// Whether this system's fonts draw the texts of the language the game shows, asked once at
// start: without them every text is boxes and nothing else would say why.
#include <optional>
#include <string>
#include <string_view>

namespace wibblo {

struct MissingFonts {
    std::string language;  // "Thai"
    std::string packages;  // "fonts-noto-core", "fonts-wqy-microhei (or fonts-noto-cjk)"
    std::string command;   // "sudo apt install fonts-noto-core"
    // The console's line: the language, the packages and the command.
    std::string Message() const;
};

// None when every text of the current language can be drawn.
std::optional<MissingFonts> FindMissingFonts();

}  // namespace wibblo
