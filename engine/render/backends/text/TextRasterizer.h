#pragma once
// Text to pixels, shared by the window and the offscreen backends: one picture per text, white
// with the glyph coverage in alpha, tinted when drawn. Each run of one script gets a font for that
// script, shaped with its script and direction (Arabic right to left, the Indic scripts and Thai
// with their clusters); lines break at '\n' and, given a width, between words (and between CJK
// characters). Pictures are cached by text, size, style, alignment and width, so a steady frame
// renders no text again.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {

class Texture2D;

struct TextPicture {
    std::shared_ptr<const Texture2D> texture;  // never null
    int missingGlyphs = 0;                      // characters drawn as boxes: no font has them
};

// wrapWidth 0: no wrapping. Lines line up by the alignment's column (left, centre, right).
TextPicture RenderText(std::string_view text, int pixels, FontStyle style, TextAnchor alignment, int wrapWidth);
// The picture of a Text command, and where its top left corner goes (whole pixels) inside the
// command's box, by the command's alignment.
TextPicture RenderText(const DrawCommand& text);
Vector2 PlaceText(const DrawCommand& text, const Texture2D& picture);

// Font folders (tests, unusual systems); forgets the cached pictures. Reset: the defaults.
void SetFontSearchDirs(std::vector<std::string> dirs);
void ResetFontSearchDirs();
std::size_t CachedTextCount();

}  // namespace engine
