#pragma once
// Text to pixels, shared by the window and the offscreen backends: one picture per text, white
// with the glyph coverage in alpha, tinted when drawn. Lines break at '\n' and, given a width,
// where the Unicode line-breaking rules allow (ICU: a dictionary for Thai, no line starting with
// closing CJK punctuation); each character is drawn from the first font that has it, each run
// shaped with its script and direction (Arabic right to left, the Indic scripts and Thai with
// their clusters). Pictures are cached by text, size, style, alignment, width and language, so a
// steady frame renders no text again.
//
// Fonts: by default the system's, through fontconfig (the desktop). UseFontFiles gives an exact
// list instead: the web build bundles its own (subset) fonts, and tests use it to be
// deterministic. Builds need ICU's common library and its break-iterator data (line rules and
// the Thai dictionary): both builds carry only that part of its data (cmake/IcuData.cmake).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {

class Texture2D;

// What a text's picture holds, but the pixels: laying texts out (sizes, best fit, ink inside the
// box) and the state dump need only this, and a run that draws no pictures (renderer none) never
// makes one.
struct TextMeasure {
    int missingGlyphs = 0;  // characters drawn as boxes: no font has them
    int brokenWords = 0;    // words cut between letters: no line was wide enough
    bool orphan = false;    // the last of several lines holds one character
    // The lines' boxes inside the picture (what a label places in its rectangle); the picture
    // reaches past them where a font inks beyond the base font's line box.
    Rect lines{0, 0, 0, 0};
    Rect ink{0, 0, 0, 0};            // what is inked, in the picture; empty when nothing is
    int pitch = 0;                   // from one baseline to the next
    int baseline = 0;                // of the first line, from the picture's top
    std::vector<std::string> texts;  // each line's text as it was cut, in reading order
};

struct TextPicture : TextMeasure {
    std::shared_ptr<const Texture2D> texture;  // never null
};

// The picture RenderText would give, without its pixels. Each run's glyphs are drawn on their
// own to find their ink, and dropped at once: only the numbers are kept (cached apart from the
// pictures), so measuring costs no picture memory.
TextMeasure MeasureTextPicture(std::string_view text, int pixels, FontStyle style, TextAnchor alignment, int wrapWidth);

// wrapWidth 0: no wrapping. Lines line up by the alignment's column (left, centre, right).
TextPicture RenderText(std::string_view text, int pixels, FontStyle style, TextAnchor alignment, int wrapWidth);
// The picture of a Text command of `list`, and where its top left corner goes (whole pixels)
// inside the command's box: its line boxes are placed by the text's alignment.
TextPicture RenderText(const DrawList& list, const DrawCommand& text);
Vector2 PlaceText(const DrawList& list, const DrawCommand& text, const TextMeasure& picture);
// The same for a text in the box at `topLeft` of `size`.
Vector2 PlaceText(Vector2 topLeft, Vector2 size, TextAnchor alignment, const TextMeasure& picture);

// The writing systems (ISO 15924 tags: "Thai", "Hani"; "Zyyy" for digits and signs) of the
// characters of `text` that no font has, each once, in the order they first appear. Drawing the
// text would show those characters as boxes (TextPicture::missingGlyphs).
std::vector<std::string> ScriptsWithoutFont(std::string_view text);
// The Debian package whose fonts draw a writing system (an ISO 15924 tag): Chinese, Japanese and
// Korean come from one CJK font, the package the game depends on being the smaller one; every
// other script the game shows from fonts-noto-core.
const char* FontPackageFor(std::string_view scriptTag);

struct CharRange {
    char32_t first, last;
};
// A font file (a face of a collection) to draw with.
struct FontFile {
    std::string path;
    int face = 0;
    // The characters of a file that is fetched when a text first needs one of them; empty: the
    // file is there from the start. Until it arrives its characters are drawn as boxes.
    std::vector<CharRange> fetched = {};
    // The interface language the file is made for ("ja": Japanese forms of the Han characters);
    // preferred in that language, passed over in others. Empty: any language.
    std::string language = {};
};
// Draws with exactly these files, in order of preference: each character comes from the first
// that has it, in the closest style (a missing bold or italic is made up). Forgets cached pictures.
void UseFontFiles(std::vector<FontFile> files);
// Called once for each fetched file a text needs, with its path; the app fetches it there and
// then calls FontFileFetched, whether it arrived or not.
void OnFontFileWanted(std::function<void(const std::string& path)> fetch);
// Draws the texts again, with the file at `path` if it is readable now.
void FontFileFetched(const std::string& path);
// Some file asked for has not been fetched yet: texts may show boxes until it is.
bool FontFilesPending();
// Draws with the system's fonts and fallbacks (the default). Forgets cached pictures.
void UseSystemFonts();
std::size_t CachedTextCount();

}  // namespace engine
