#pragma once
// A list of font files as a build writes it beside its fonts: one file a line, best first, by its
// path relative to the list's folder; a file fetched when first needed carries the characters it
// has after its path, as hex code points and ranges ("noto/NotoSansThai-Regular.ttf e01-e3a e3f"),
// and a file made for one interface language says which ("cjk/NotoSansCJK-JP-Regular.ttf lang=ja 3001").
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/shared/text/TextRasterizer.h"

namespace engine {

// The files of `text`, their paths under `folder`. A line whose characters cannot be read is left
// out with a log line: a promise of letters the file may not have would hide the next font's.
std::vector<FontFile> ParseFontList(std::string_view text, const std::string& folder);

}  // namespace engine
