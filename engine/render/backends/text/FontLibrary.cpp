/*
 * Chooses a font file that can show a run of text and hands out the opened font with the styles
 * that must be made up. Find lists candidate files by script and style, opens them through Open
 * and counts how many of the run's letters each one has. Open remembers every result by relative
 * path, including failures, so the disk is searched once per file until SetSearchDirs empties the
 * tables. Fonts are shared by all faces that name them, so Use has to be called before a face is
 * measured or drawn.
 */
#include "engine/render/backends/text/FontLibrary.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Debug.h"

namespace engine {

namespace {
// One family: regular, bold, italic, bold italic ("" where the family has no such file).
struct Family {
    // The index is a pair of bits: 1 for bold, 2 for italic, so 3 is bold italic. AddFamily relies
    // on this order.
    const char* files[4];
};

constexpr Family kNotoSans{{"noto/NotoSans-Regular.ttf", "noto/NotoSans-Bold.ttf", "noto/NotoSans-Italic.ttf",
                            "noto/NotoSans-BoldItalic.ttf"}};
constexpr Family kDejaVu{{"dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans-Bold.ttf", "dejavu/DejaVuSans-Oblique.ttf",
                          "dejavu/DejaVuSans-BoldOblique.ttf"}};
constexpr Family kArabic[] = {{{"noto/NotoSansArabic-Regular.ttf", "noto/NotoSansArabic-Bold.ttf", "", ""}},
                              {{"noto/NotoNaskhArabic-Regular.ttf", "noto/NotoNaskhArabic-Bold.ttf", "", ""}}};
constexpr Family kHebrew[] = {{{"noto/NotoSansHebrew-Regular.ttf", "noto/NotoSansHebrew-Bold.ttf", "", ""}}};
constexpr Family kDevanagari[] = {{{"noto/NotoSansDevanagari-Regular.ttf", "noto/NotoSansDevanagari-Bold.ttf", "", ""}}};
constexpr Family kBengali[] = {{{"noto/NotoSansBengali-Regular.ttf", "noto/NotoSansBengali-Bold.ttf", "", ""}}};
constexpr Family kTamil[] = {{{"noto/NotoSansTamil-Regular.ttf", "noto/NotoSansTamil-Bold.ttf", "", ""}}};
constexpr Family kThai[] = {{{"noto/NotoSansThai-Regular.ttf", "noto/NotoSansThai-Bold.ttf", "", ""}},
                            {{"noto/NotoLoopedThai-Regular.ttf", "noto/NotoLoopedThai-Bold.ttf", "", ""}}};
constexpr Family kCjk[] = {{{"wqy/wqy-microhei.ttc", "", "", ""}},
                           {{"wqy/wqy-zenhei.ttc", "", "", ""}},
                           {{"noto/NotoSansCJK-Regular.ttc", "noto/NotoSansCJK-Bold.ttc", "", ""}},
                           {{"droid/DroidSansFallbackFull.ttf", "", "", ""}}};
constexpr Family kLatin[] = {kNotoSans, kDejaVu};

// A view of one of the static arrays above. Find also compares `begin` to tell whether two scripts
// share a list, as Han, Kana and Hangul do.
struct FamilyList {
    const Family* begin;
    std::size_t size;
};

template <std::size_t N>
constexpr FamilyList ListOf(const Family (&families)[N]) {
    return {families, N};
}

FamilyList FamiliesFor(Script s) {
    switch (s) {
        case Script::Arabic: return ListOf(kArabic);
        case Script::Hebrew: return ListOf(kHebrew);
        case Script::Devanagari: return ListOf(kDevanagari);
        case Script::Bengali: return ListOf(kBengali);
        case Script::Tamil: return ListOf(kTamil);
        case Script::Thai: return ListOf(kThai);
        case Script::Han:
        case Script::Kana:
        case Script::Hangul: return ListOf(kCjk);
        default: return ListOf(kLatin);
    }
}

constexpr int kOpenSize = 16;

// Characters that need no glyph of their own.
bool NeedsGlyph(char32_t c) { return c > U' ' && c != 0x200C && c != 0x200D && !(c >= 0xFE00 && c <= 0xFE0F); }

// Files in the order to try them, with whether each already has the weight and slant asked for.
struct Candidate {
    const char* file;
    bool bold, italic;
};

void AddFamily(const Family& f, bool bold, bool italic, std::vector<Candidate>& out) {
    const int wanted = (bold ? 1 : 0) + (italic ? 2 : 0);
    // The exact style first, then the closest files, the style made up for what they lack.
    const int order[4][4] = {{0, -1, -1, -1}, {1, 0, -1, -1}, {2, 0, -1, -1}, {3, 1, 2, 0}};
    for (int k : order[wanted]) {
        if (k < 0 || !*f.files[k]) continue;
        out.push_back({f.files[k], (k & 1) != 0, (k & 2) != 0});
    }
}
}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : dirs_(DefaultSearchDirs()) {
    // When this fails, Find returns no face for any run and the text is drawn as boxes.
    ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ready_) Debug::LogWarning(std::string("Text drawing without fonts: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit. Null
    // entries stand for files that were not found.
    for (auto& [path, font] : open_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

std::vector<std::string> FontLibrary::DefaultSearchDirs() {
    std::vector<std::string> dirs;
    if (const char* own = std::getenv("WIBBLO_FONT_DIR"); own && *own) dirs.emplace_back(own);
    for (const char* d : {"/usr/share/fonts/truetype", "/usr/share/fonts/opentype", "/usr/local/share/fonts"})
        dirs.emplace_back(d);
    return dirs;
}

// Closes every font, so a Face obtained earlier must not be used after this call.
void FontLibrary::SetSearchDirs(std::vector<std::string> dirs) {
    for (auto& [path, font] : open_)
        if (font) TTF_CloseFont(font);
    open_.clear();
    // The sizes must go with the fonts: a font opened later may get the address of a closed one,
    // and Use would then believe it already had the old size.
    sizes_.clear();
    dirs_ = std::move(dirs);
}

// Folders count before layouts: both places in the first folder are tried before the second
// folder. A file that exists but does not open is passed over and the search goes on.
TTF_Font* FontLibrary::Open(const std::string& relative) {
    if (auto hit = open_.find(relative); hit != open_.end()) return hit->second;
    TTF_Font* font = nullptr;
    const std::filesystem::path rel(relative);
    for (const std::string& dir : dirs_) {
        for (const auto& candidate : {std::filesystem::path(dir) / rel, std::filesystem::path(dir) / rel.filename()}) {
            std::error_code ec;
            // The overload with an error code does not throw when a folder is absent or
            // unreadable.
            if (!std::filesystem::is_regular_file(candidate, ec)) continue;
            font = TTF_OpenFont(candidate.c_str(), kOpenSize);
            if (font) break;
        }
        if (font) break;
    }
    // A null is stored as well, so a font installed later is noticed only after SetSearchDirs.
    open_.emplace(relative, font);
    if (font) sizes_[font] = kOpenSize;
    return font;
}

// Takes the first candidate that has every letter, or else the one with the most. For a run of 5
// letters, a font with 3 is kept until a later one with 5 replaces it and ends the search; if none
// did, the result would report 2 missing.
std::optional<FontLibrary::Face> FontLibrary::Find(Script script, FontStyle style, std::u32string_view run) {
    if (!ready_) return std::nullopt;
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;

    // The script's own families, then every other family as a fallback.
    std::vector<Candidate> candidates;
    const FamilyList own = FamiliesFor(script);
    for (std::size_t i = 0; i < own.size; ++i) AddFamily(own.begin[i], bold, italic, candidates);
    for (Script other : {Script::Latin, Script::Arabic, Script::Hebrew, Script::Devanagari, Script::Bengali,
                         Script::Tamil, Script::Thai, Script::Han}) {
        const FamilyList list = FamiliesFor(other);
        // These candidates were already added as the script's own.
        if (list.begin == own.begin) continue;
        for (std::size_t i = 0; i < list.size; ++i) AddFamily(list.begin[i], bold, italic, candidates);
    }

    // A run of only spaces and joiners needs 0 letters, so the first font that opens is accepted
    // for it.
    std::size_t needed = 0;
    for (char32_t c : run) needed += NeedsGlyph(c) ? 1 : 0;
    TTF_Font* best = nullptr;
    const Candidate* bestCandidate = nullptr;
    std::size_t bestCovered = 0;
    for (const Candidate& c : candidates) {
        TTF_Font* font = Open(c.file);
        if (!font) continue;
        std::size_t covered = 0;
        for (char32_t ch : run)
            if (NeedsGlyph(ch) && TTF_GlyphIsProvided32(font, ch)) ++covered;
        // Strictly greater, so on a tie the earlier candidate wins: own families before fallbacks,
        // the exact style before a made-up one.
        if (!best || covered > bestCovered) {
            best = font;
            bestCandidate = &c;
            bestCovered = covered;
        }
        if (covered == needed) break;
    }
    if (!best || (needed > 0 && bestCovered == 0)) return std::nullopt;
    return Face{best, bold && !bestCandidate->bold, italic && !bestCandidate->italic, static_cast<int>(needed - bestCovered)};
}

void FontLibrary::Use(const Face& face, int pixels) {
    // A font without an entry starts at 0 here and so gets its size set.
    int& size = sizes_[face.font];
    if (size != pixels) {
        TTF_SetFontSize(face.font, pixels);
        size = pixels;
    }
    // Set even when it is plain, because another face of the same font may have left bold or
    // italic switched on.
    const int style = (face.synthesizeBold ? TTF_STYLE_BOLD : 0) | (face.synthesizeItalic ? TTF_STYLE_ITALIC : 0);
    if (TTF_GetFontStyle(face.font) != style) TTF_SetFontStyle(face.font, style);
}

}  // namespace engine
