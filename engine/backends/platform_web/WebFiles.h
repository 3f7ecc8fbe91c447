#pragma once
// Files the game fetches from its site after start-up, written into the page's file system where
// the game reads them ("/fonts/...", "/assets/sounds/hit.wav"); the site's content-hashed names
// come from the page. The service worker keeps them for offline play like every site file.
#include <functional>
#include <string>

namespace engine {

class WebFiles {
public:
    // Fetches the file that goes at `path`; `done` is called on the main thread once it is
    // written (true) or not (false, with a console warning naming it).
    static void Fetch(const std::string& path, std::function<void(bool written)> done);
    // Every site file under `folder` ("assets/") that the packed data left out, as LateFiles
    // expected at "/" + its name; false when the page lists none.
    static bool ExpectLate(const std::string& folder);
    // Fetches the expected files at once, each announced to LateFiles as it lands.
    static void FetchLate();
};

}  // namespace engine
