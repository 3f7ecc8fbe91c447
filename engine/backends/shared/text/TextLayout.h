#pragma once
// A text cut into lines and each line into runs of one font, script and direction, placed left
// to right as they appear on screen. Lines end at '\n' and, given a width, where the Unicode
// line-breaking rules allow; a word wider than the line is cut between its characters.
//
// One baseline rule for every script: each line's box is the base font's (the one that draws
// Latin letters in this style) ascent, descent and line gap at the size, and every run of the
// line, whatever its font, sits on that box's baseline. So labels of any language line up with
// their neighbours and keep the same line pitch; a font that reaches further (Arabic, Thai marks)
// inks outside the box, and the picture grows by that much around it. Only the text drawing code
// includes this header.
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
    int glyphs = 0;  // characters that need a glyph
};

struct LaidLine {
    std::vector<LaidRun> runs;
    std::string utf8;  // the line's text in reading order, as it was cut
    int width = 0;
    int reachAbove = 0, reachBelow = 0;  // how far its fonts may ink above and below the baseline
};

struct TextLayout {
    std::vector<LaidLine> lines;
    // The line box of every line, from the base font: ascent + descent + gap, the gap below.
    int ascent = 0, descent = 0, gap = 0;
    int width = 0, height = 0;  // of the lines' boxes together
    int missingGlyphs = 0;      // characters no font has
    int brokenWords = 0;        // words cut because no line was wide enough
    int pixels = 0;

    // Sets the run's font, script and direction for measuring or drawing it.
    void Prepare(const LaidRun& run) const;
    int boxAdvance() const;
    int pitch() const { return ascent + descent + gap; }
    int baseline(std::size_t line) const { return static_cast<int>(line) * pitch() + ascent; }
};

// wrapWidth 0: lines end only at '\n'. `language` picks among fonts (Chinese or Japanese forms).
TextLayout LayOutText(std::string_view text, int pixels, FontStyle style, int wrapWidth, const std::string& language);

}  // namespace engine
