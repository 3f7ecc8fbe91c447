// Which writing systems of a text no font can draw: asked once at start, where drawing would only
// show boxes, so that the app can say which fonts to install.
#include <algorithm>

#include "engine/backends/shared/text/FontLibrary.h"
#include "engine/backends/shared/text/TextRasterizer.h"
#include "engine/backends/shared/text/TextScript.h"
#include "engine/render/TextLanguage.h"

namespace engine {

std::vector<std::string> ScriptsWithoutFont(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    const std::vector<int> scripts = ResolvedScripts(units);
    FontQuery query;
    query.language = TextLanguage();
    std::vector<std::string> out;
    for (std::size_t i = 0; i < units.size();) {
        const std::size_t start = i;
        const char32_t c = CodePointAt(units, i);
        if (!NeedsGlyph(c)) continue;
        query.script = scripts[start];
        if (FontLibrary::Instance().FaceFor(c, query, std::nullopt)) continue;
        const std::string tag = ScriptTag(query.script);
        if (std::find(out.begin(), out.end(), tag) == out.end()) out.push_back(tag);
    }
    return out;
}

const char* FontPackageFor(std::string_view scriptTag) {
    constexpr std::string_view kCjk[] = {"Hani", "Hans", "Hant", "Hira", "Kana",
                                         "Hrkt", "Jpan", "Hang", "Kore", "Bopo"};
    const bool cjk = std::find(std::begin(kCjk), std::end(kCjk), scriptTag) != std::end(kCjk);
    return cjk ? "fonts-wqy-microhei" : "fonts-noto-core";
}

}  // namespace engine
