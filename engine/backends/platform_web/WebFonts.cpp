#include "engine/backends/platform_web/WebFonts.h"

#include <emscripten.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/backends/shared/text/FontList.h"
#include "engine/backends/shared/text/TextRasterizer.h"

// clang-format off
// The site's name of a file is the page's (content-hashed); `path` is where it goes here ("/fonts/...").
EM_JS(void, wibblo_fonts_fetch, (int file, const char* path), {
    var where = UTF8ToString(path);
    var name = where.charAt(0) === "/" ? where.substring(1) : where;
    var url = typeof Module.locateFile === "function" ? Module.locateFile(name, "") : name;
    fetch(url, { credentials: "same-origin" })
        .then(function (response) {
            if (!response.ok) throw new Error("HTTP " + response.status);
            return response.arrayBuffer();
        })
        .then(function (bytes) {
            FS.mkdirTree(where.substring(0, where.lastIndexOf("/")) || "/");
            FS.writeFile(where, new Uint8Array(bytes));
        })
        .catch(function (e) { console.warn("wibblo: font " + name + " not loaded: " + (e && e.message ? e.message : e)); })
        .then(function () { Module._wibblo_fonts_fetched(file); });
});
// clang-format on

namespace engine {

namespace {
std::vector<std::string> g_asked;  // by the number the page reports back
}

bool WebFonts::Use(const std::string& folder) {
    std::ifstream list(folder + "/fonts.txt");
    std::stringstream text;
    text << list.rdbuf();
    std::vector<FontFile> files = ParseFontList(text.str(), folder);
    OnFontFileWanted([](const std::string& path) {
        g_asked.push_back(path);
        wibblo_fonts_fetch(static_cast<int>(g_asked.size()) - 1, path.c_str());
    });
    const bool any = !files.empty();
    UseFontFiles(std::move(files));
    return any;
}

void WebFonts::OnFetched(int file) {
    if (file >= 0 && file < static_cast<int>(g_asked.size())) FontFileFetched(g_asked[static_cast<std::size_t>(file)]);
}

}  // namespace engine

extern "C" {
EMSCRIPTEN_KEEPALIVE void wibblo_fonts_fetched(int file) { engine::WebFonts::OnFetched(file); }
}
