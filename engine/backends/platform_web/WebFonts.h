#pragma once
// The fonts of the web build: the list packed with the game (see FontList.h), and the files it
// fetches from the site the first time a text needs one of their characters, written into the
// page's file system where the list says they are. The service worker keeps them for offline play.
#include <string>

namespace engine {

class WebFonts {
public:
    // Draws with the files of `folder`/fonts.txt; false when there are none (texts show boxes).
    static bool Use(const std::string& folder);
    // Entry point of the page: the fetch of the file with this number ended, written or not.
    static void OnFetched(int file);
};

}  // namespace engine
