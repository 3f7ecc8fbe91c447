#pragma once
// The fonts the text drawing uses, found at run time under the font folders (Debian's
// fonts-noto-core, fonts-wqy-microhei, fonts-dejavu), one list of candidates per script and
// style. A script without its font falls back to any other font that has its letters; when no
// font has them the caller draws boxes. Only the text drawing code includes this header.
#include <SDL2/SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/backends/text/TextScript.h"

namespace engine {

class FontLibrary {
public:
    struct Face {
        TTF_Font* font = nullptr;
        bool synthesizeBold = false;    // no bold file: the regular one, emboldened
        bool synthesizeItalic = false;
        int missing = 0;                // letters of the run it lacks (drawn as its empty box)
    };

    static FontLibrary& Instance();
    ~FontLibrary();

    // Folders searched in order; a candidate is found at <dir>/<package folder>/<file> or <dir>/<file>.
    void SetSearchDirs(std::vector<std::string> dirs);
    // $WIBBLO_FONT_DIR (when set), then the system's font folders.
    static std::vector<std::string> DefaultSearchDirs();

    // A font for a run of `script` in `style` that has the letters of `run` (all of them when
    // any candidate has all); no font when none has any of them.
    std::optional<Face> Find(Script script, FontStyle style, std::u32string_view run);
    // Sets the face's font to `pixels` and its made-up style before measuring or drawing with it
    // (fonts are shared between sizes; changing them costly, so only when they differ).
    void Use(const Face& face, int pixels);

private:
    FontLibrary();
    TTF_Font* Open(const std::string& relativePath);
    std::vector<std::string> Candidates(Script script, bool bold, bool italic) const;

    bool ready_ = false;
    std::vector<std::string> dirs_;
    std::map<std::string, TTF_Font*, std::less<>> open_;  // by relative path; nullptr: not found
    std::map<TTF_Font*, int> sizes_;                        // the size each font is set to
};

}  // namespace engine
