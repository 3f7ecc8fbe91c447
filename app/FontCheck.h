#pragma once
// Whether this system's fonts draw the texts of the language the game shows, asked once at
// start: without them every text is boxes and nothing else would say why.
#include <optional>
#include <string>
#include <string_view>

namespace wibblo {

// The Debian package whose fonts draw a writing system (an ISO 15924 tag such as "Thai"; "Zyyy"
// for digits and signs), as the game's font look-up finds them and the .deb depends on them.
std::string FontPackageFor(std::string_view script);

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
