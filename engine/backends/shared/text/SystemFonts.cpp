// The system's fonts through fontconfig: the families the game is drawn in first ("Noto Sans"
// and its companion for the run's script, such as "Noto Sans Thai"; for Japanese and Korean the
// face of the CJK collection made for the language), then what the desktop's configuration
// offers for "sans-serif" in the interface's language, then every other font, each with its
// character set so that a character missing from one is found in the next.
#include <fontconfig/fontconfig.h>

#include <memory>

#include "engine/backends/shared/text/FontSource.h"
#include "engine/backends/shared/text/TextScript.h"

namespace engine {

namespace {
// Japanese and Korean draw the characters they share with Chinese in their own forms: the
// collection's face for the language (fontconfig gives its index in the collection).
const char* NationalFamily(const FontQuery& query) {
    if (!IsCjkScript(query.script)) return nullptr;
    if (query.language == "ja") return "Noto Sans CJK JP";
    if (query.language == "ko") return "Noto Sans CJK KR";
    return nullptr;
}

struct Charset {
    FcCharSet* set;
    explicit Charset(FcCharSet* s) : set(FcCharSetCopy(s)) {}
    ~Charset() { FcCharSetDestroy(set); }
    Charset(const Charset&) = delete;
    Charset& operator=(const Charset&) = delete;
};

FcConfig* Config() {
    static FcConfig* config = FcInitLoadConfigAndFonts();
    return config;
}
}  // namespace

std::vector<FontCandidate> SystemFonts(const FontQuery& query) {
    std::vector<FontCandidate> out;
    FcConfig* config = Config();
    if (!config) return out;

    FcPattern* pattern = FcPatternCreate();
    const std::string companion = std::string("Noto Sans ") + ScriptName(query.script);
    if (const char* national = NationalFamily(query))
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(national));
    for (const char* family : {companion.c_str(), "Noto Sans", "sans-serif"})
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    if (!query.language.empty()) {
        FcLangSet* languages = FcLangSetCreate();
        FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(query.language.c_str()));
        FcPatternAddLangSet(pattern, FC_LANG, languages);
        FcLangSetDestroy(languages);
    }
    FcPatternAddInteger(pattern, FC_WEIGHT, query.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, query.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FcResult result = FcResultNoMatch;
    // Trimmed: a font whose characters are all in fonts before it adds nothing.
    FcFontSet* fonts = FcFontSort(config, pattern, FcTrue, nullptr, &result);
    FcPatternDestroy(pattern);
    if (!fonts) return out;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* file = nullptr;
        FcCharSet* chars = nullptr;
        FcBool scalable = FcFalse;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) continue;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || !chars) continue;
        if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) continue;
        int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(font, FC_SLANT, 0, &slant);
        auto set = std::make_shared<Charset>(chars);
        out.push_back({reinterpret_cast<const char*>(file), index, weight >= FC_WEIGHT_DEMIBOLD,
                       slant != FC_SLANT_ROMAN,
                       [set](char32_t c) { return FcCharSetHasChar(set->set, static_cast<FcChar32>(c)) == FcTrue; }});
    }
    FcFontSetDestroy(fonts);
    return out;
}

}  // namespace engine
