/*
 * Loads the packed font list and connects the rasterizer's requests for missing font files to
 * downloads from the site.
 */
#include "engine/backends/platform_web/WebFonts.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/backends/platform_web/WebFiles.h"
#include "engine/backends/shared/text/FontList.h"
#include "engine/backends/shared/text/TextRasterizer.h"

namespace engine {

bool WebFonts::Use(const std::string& folder) {
    std::ifstream list(folder + "/fonts.txt");
    std::stringstream text;
    text << list.rdbuf();
    std::vector<FontFile> files = ParseFontList(text.str(), folder);
    // The result is ignored: FontFileFetched is called after a failed download as well.
    OnFontFileWanted([](const std::string& path) { WebFiles::Fetch(path, [path](bool) { FontFileFetched(path); }); });
    // Taken before `files` is moved from.
    const bool any = !files.empty();
    UseFontFiles(std::move(files));
    return any;
}

}  // namespace engine
