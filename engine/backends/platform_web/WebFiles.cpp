#include "engine/backends/platform_web/WebFiles.h"

#include <emscripten.h>

#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/data/LateFiles.h"

// clang-format off
// `path` is where the file goes here ("/fonts/..."); the page maps the plain name to the site's.
EM_JS(void, wibblo_files_fetch, (int request, const char* path), {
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
            return 1;
        })
        .catch(function (e) {
            console.warn("wibblo: " + name + " not loaded: " + (e && e.message ? e.message : e));
            return 0;
        })
        .then(function (written) { Module._wibblo_files_fetched(request, written); });
});

// The page's site files under `folder`, one a line (the page's list: self.WIBBLO_SITE).
EM_JS(char*, wibblo_files_listed, (const char* folder), {
    var prefix = UTF8ToString(folder);
    var files = (self.WIBBLO_SITE && self.WIBBLO_SITE.files) || {};
    var names = Object.keys(files).filter(function (name) { return name.indexOf(prefix) === 0; }).sort();
    return allocateUTF8(names.join("\n"));
});
// clang-format on

namespace engine {

namespace {
std::vector<std::function<void(bool)>> g_requests;  // by the number the page reports back
std::vector<std::string> g_late;                    // expected, not yet asked for

void Finished(int request, bool written) {
    if (request < 0 || request >= static_cast<int>(g_requests.size())) return;
    // Taken out first: a callback may fetch again, and the list may grow under it.
    auto done = std::exchange(g_requests[static_cast<std::size_t>(request)], nullptr);
    if (done) done(written);
}
}  // namespace

void WebFiles::Fetch(const std::string& path, std::function<void(bool)> done) {
    g_requests.push_back(std::move(done));
    wibblo_files_fetch(static_cast<int>(g_requests.size()) - 1, path.c_str());
}

bool WebFiles::ExpectLate(const std::string& folder) {
    char* listed = wibblo_files_listed(folder.c_str());
    std::istringstream lines(listed ? listed : "");
    std::free(listed);
    for (std::string name; std::getline(lines, name);) {
        if (name.empty()) continue;
        g_late.push_back("/" + name);
        LateFiles::Expect(g_late.back());
    }
    return !g_late.empty();
}

void WebFiles::FetchLate() {
    for (const std::string& path : std::exchange(g_late, {})) Fetch(path, [path](bool) { LateFiles::Arrived(path); });
}

}  // namespace engine

extern "C" {
EMSCRIPTEN_KEEPALIVE void wibblo_files_fetched(int request, int written) { engine::Finished(request, written != 0); }
}
