#pragma once
// Where the text drawing finds its fonts: the files it was given, or the system's font service.
// Only the text drawing code includes this header.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

// What a run of text asks of its fonts.
struct FontQuery {
    int script = 0;  // ICU script code of the run's letters
    bool bold = false, italic = false;
    std::string language;  // of the interface ("th", "zh-tw"); "" when unknown
    // Spelled out: the web toolchain's strings have no <=>.
    bool operator==(const FontQuery&) const = default;
    bool operator<(const FontQuery& o) const {
        return std::tie(script, bold, italic, language) < std::tie(o.script, o.bold, o.italic, o.language);
    }
};

// A font file to try, and whether it has a character (empty: ask the font once it is open).
struct FontCandidate {
    std::string path;
    int face = 0;  // in a font collection
    bool bold = false, italic = false;
    std::function<bool(char32_t)> covers;
    std::string language = {};  // made for this interface language; empty: any
};

// The system's fonts for the query, best first, each with the characters it has. The desktop
// asks fontconfig; a build without it (the web) has no system fonts and gives none.
std::vector<FontCandidate> SystemFonts(const FontQuery& query);

}  // namespace engine
