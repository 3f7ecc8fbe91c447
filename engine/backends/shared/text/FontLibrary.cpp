/*
 * Finds a face for a character by walking a list of candidate files, ordered per query, and
 * opening each file only when its turn comes. The lists and the opened fonts are cached, failed
 * openings included, until the source of fonts changes. A listed file that is not there yet is
 * requested through the callback while the search goes on to the next candidate; Fetched then lets
 * it be opened again. Faces point to fonts shared between sizes and styles, so Use must set a font
 * up before it is measured or drawn with.
 */
#include "engine/backends/shared/text/FontLibrary.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>

#include "engine/backends/shared/text/FontFileCheck.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {
constexpr int kOpenSize = 16;

// How far a file's style is from the one asked for: a made-up bold or slant is a poorer match.
int StyleDistance(const FontCandidate& c, const FontQuery& q) { return (c.bold != q.bold) + (c.italic != q.italic); }

// A file made for the interface's language comes first, one made for another language last.
int LanguageRank(const FontCandidate& c, const FontQuery& q) {
    // For a query in "ja", a "ja" file ranks 0, a file without a language 1 and a "ko" file 2.
    if (c.language.empty()) return 1;
    return c.language == q.language ? 0 : 2;
}

bool StyleNameSays(TTF_Font* font, const char* word) {
    const char* name = TTF_FontFaceStyleName(font);
    return name && std::string_view(name).find(word) != std::string_view::npos;
}

// Whether `c` is in the sorted, disjoint ranges.
bool InRanges(const std::vector<CharRange>& ranges, char32_t c) {
    // Finds the first range that starts after `c`, so only the one before it can hold `c`. With
    // e01-e3a and e3f, e3c lands on the range e01-e3a, whose end is below it, and the answer is
    // no.
    auto after =
        std::upper_bound(ranges.begin(), ranges.end(), c, [](char32_t x, const CharRange& r) { return x < r.first; });
    return after != ranges.begin() && c <= std::prev(after)->last;
}
}  // namespace

// Owns the SDL_ttf handle. An entry with a null handle stays in open_ as the record of a failed
// opening.
struct FontLibrary::Font {
    TTF_Font* ttf = nullptr;
    std::function<bool(char32_t)> covers;  // empty: ask the font
    int size = kOpenSize;
    bool refused = false;  // said so when it was opened
    ~Font() {
        if (ttf) TTF_CloseFont(ttf);
    }
};

TTF_Font* FontLibrary::Face::ttf() const { return font ? font->ttf : nullptr; }

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ready_) Debug::LogWarning(std::string("Text drawing without fonts: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // The fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    Close();
    if (ready_) TTF_Quit();
}

// Destroys the opened fonts, so a Face given out earlier must not be used afterwards. The fetch
// callback stays.
void FontLibrary::Close() {
    candidates_.clear();
    open_.clear();
    fetchable_.clear();
    asked_.clear();
    pending_.clear();
}

void FontLibrary::UseSystem() {
    Close();
    files_.reset();
}

void FontLibrary::UseFiles(std::vector<FontFile> files) {
    Close();
    files_.emplace();
    for (FontFile& file : files) {
        FontCandidate candidate{std::move(file.path), file.face, false, false, {}, std::move(file.language)};
        if (!file.fetched.empty()) {
            // InRanges searches by halves and needs the ranges in order of their first character.
            std::sort(file.fetched.begin(), file.fetched.end(),
                      [](CharRange a, CharRange b) { return a.first < b.first; });
            auto ranges = std::make_shared<const std::vector<CharRange>>(std::move(file.fetched));
            candidate.covers = [ranges](char32_t c) { return InRanges(*ranges, c); };
        }
        // Opened at once, because the style is read from the font itself.
        if (Font* font = Open(candidate)) {
            candidate.bold = StyleNameSays(font->ttf, "Bold");
            candidate.italic = StyleNameSays(font->ttf, "Italic") || StyleNameSays(font->ttf, "Oblique");
        } else if (candidate.covers) {  // not here yet: its style by its name until it is
            const std::string name = std::filesystem::path(candidate.path).filename().string();
            candidate.bold = name.find("Bold") != std::string::npos;
            candidate.italic = name.find("Italic") != std::string::npos || name.find("Oblique") != std::string::npos;
            fetchable_.insert(candidate.path);
        } else {
            // Open has just made this entry, so it can be read here even though the opening
            // failed.
            if (!open_[{candidate.path, candidate.face}]->refused)
                Debug::LogWarning("Font file not readable: " + candidate.path);
            continue;
        }
        files_->push_back(std::move(candidate));
    }
}

const std::vector<FontCandidate>& FontLibrary::Candidates(const FontQuery& query) {
    if (auto hit = candidates_.find(query); hit != candidates_.end()) return hit->second;
    std::vector<FontCandidate> list;
    if (files_) {  // the given order, the language's own files and then the closest styles first
        // Language counts before style: for a bold "ja" query, a regular "ja" file (0, 1) comes
        // before a bold file without a language (1, 0). The stable sort keeps the given order
        // among equals.
        list = *files_;
        std::stable_sort(list.begin(), list.end(), [&](const FontCandidate& a, const FontCandidate& b) {
            return std::pair(LanguageRank(a, query), StyleDistance(a, query)) <
                   std::pair(LanguageRank(b, query), StyleDistance(b, query));
        });
    } else {
        list = SystemFonts(query);
    }
    return candidates_.emplace(query, std::move(list)).first->second;
}

FontLibrary::Font* FontLibrary::Open(const FontCandidate& candidate) {
    auto& slot = open_[{candidate.path, candidate.face}];
    if (!slot) {
        auto font = std::make_unique<Font>();
        // Checked before SDL_ttf sees the file. The slot is filled on failure too, so the file is
        // not tried or logged again at each character.
        if (auto refusal = FontFileRefusal(candidate.path, candidate.face)) {
            Debug::LogWarning("Font file " + candidate.path + " is not used: " + *refusal);
            font->refused = true;
        } else if (ready_) {
            font->ttf = TTF_OpenFontIndex(candidate.path.c_str(), kOpenSize, candidate.face);
        }
        font->covers = candidate.covers;
        slot = std::move(font);
    }
    return slot->ttf ? slot.get() : nullptr;
}

void FontLibrary::Want(const std::string& path) {
    // The path is marked as asked only once a callback is set and the file is a fetchable one, so
    // an earlier call without a callback does not use up the single request.
    if (!fetch_ || !fetchable_.contains(path) || !asked_.insert(path).second) return;
    // Entered before the callback runs, so that a callback that calls Fetched at once finds the
    // path to remove.
    pending_.insert(path);
    fetch_(path);
}

void FontLibrary::Fetched(const std::string& path) {
    pending_.erase(path);
    // Opened again on the next use: readable now, or unreadable for good (never asked for again).
    std::erase_if(open_, [&](const auto& entry) { return entry.first.first == path && !entry.second->ttf; });
}

bool FontLibrary::Has(const Face& face, char32_t c) {
    if (!face.font) return false;
    if (face.font->covers) return face.font->covers(c);
    return TTF_GlyphIsProvided32(face.font->ttf, static_cast<Uint32>(c)) != 0;
}

std::optional<FontLibrary::Face> FontLibrary::FaceFor(char32_t c, const FontQuery& query,
                                                      const std::optional<Face>& previous) {
    if (previous && Has(*previous, c)) return previous;
    if (!ready_) return std::nullopt;
    for (const FontCandidate& candidate : Candidates(query)) {
        // Asking the candidate's own character list first avoids opening, or fetching, a file that
        // cannot help.
        if (candidate.covers && !candidate.covers(c)) continue;
        Font* font = Open(candidate);
        if (!font) {
            Want(candidate.path);
            continue;
        }
        Face face{font, query.bold && !candidate.bold, query.italic && !candidate.italic};
        if (Has(face, c)) return face;
    }
    return std::nullopt;
}

void FontLibrary::Use(const Face& face, int pixels) {
    Font& font = *face.font;
    // Several faces and sizes share this font, so its state is whatever the last user left. It is
    // changed only when it differs, since SDL_ttf drops its cached glyphs on a change.
    if (font.size != pixels) {
        TTF_SetFontSize(font.ttf, pixels);
        font.size = pixels;
    }
    const int style = face.synthesizeItalic ? TTF_STYLE_ITALIC : 0;  // bold: see BoldSmear
    if (TTF_GetFontStyle(font.ttf) != style) TTF_SetFontStyle(font.ttf, style);
}

}  // namespace engine
