#pragma once
// The fonts of the web build: the list packed with the game (see FontList.h), and the files it
// fetches from the site (WebFiles) the first time a text needs one of their characters, written
// where the list says they are.
#include <string>

namespace engine {

class WebFonts {
public:
    // Draws with the files of `folder`/fonts.txt; false when there are none (texts show boxes).
    static bool Use(const std::string& folder);
};

}  // namespace engine
