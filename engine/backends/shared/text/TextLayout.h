#pragma once
// A text cut into lines and each line into runs of one font, script and direction, placed left
// to right as they appear on screen. Lines end at '\n' and, given a width, where the Unicode
// line-breaking rules allow; a word wider than the line is cut between its characters. Only the
// text drawing code includes this header.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/shared/text/FontLibrary.h"
#include "engine/render/DrawList.h"

namespace engine {

struct LaidRun {
    std::string utf8;                       // in reading order; the shaper orders right-to-left runs
    std::optional<FontLibrary::Face> face;  // none: no font has these characters (drawn as boxes)
    int script = 0;                         // ICU script code
    bool rightToLeft = false;
    int x = 0, width = 0, ascent = 0;
    int glyphs = 0;                         // characters that need a glyph
};

struct LaidLine {
    std::vector<LaidRun> runs;
    int width = 0, ascent = 0, height = 0;
};

struct TextLayout {
    std::vector<LaidLine> lines;
    int width = 0, height = 0;
    int missingGlyphs = 0;  // characters no font has
    int brokenWords = 0;    // words cut because no line was wide enough
    int pixels = 0;

    // Sets the run's font, script and direction for measuring or drawing it.
    void Prepare(const LaidRun& run) const;
    int boxAdvance() const;
};

// wrapWidth 0: lines end only at '\n'. `language` picks among fonts (Chinese or Japanese forms).
TextLayout LayOutText(std::string_view text, int pixels, FontStyle style, int wrapWidth, const std::string& language);

}  // namespace engine
