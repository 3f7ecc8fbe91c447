#include "engine/backends/shared/text/FontLibrary.h"

#include <algorithm>
#include <functional>

#include "engine/core/Debug.h"

namespace engine {

namespace {
constexpr int kOpenSize = 16;

// How far a file's style is from the one asked for: a made-up bold or slant is a poorer match.
int StyleDistance(const FontCandidate& c, const FontQuery& q) { return (c.bold != q.bold) + (c.italic != q.italic); }

bool StyleNameSays(TTF_Font* font, const char* word) {
    const char* name = TTF_FontFaceStyleName(font);
    return name && std::string_view(name).find(word) != std::string_view::npos;
}
}  // namespace

struct FontLibrary::Font {
    TTF_Font* ttf = nullptr;
    std::function<bool(char32_t)> covers;  // empty: ask the font
    int size = kOpenSize;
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
    Close();
    if (ready_) TTF_Quit();
}

void FontLibrary::Close() {
    candidates_.clear();
    open_.clear();
}

void FontLibrary::UseSystem() {
    Close();
    files_.reset();
}

void FontLibrary::UseFiles(std::vector<FontFile> files) {
    Close();
    files_.emplace();
    for (FontFile& file : files) {
        FontCandidate candidate{std::move(file.path), file.face, false, false, {}};
        Font* font = Open(candidate);
        if (!font) {
            Debug::LogWarning("Font file not readable: " + candidate.path);
            continue;
        }
        candidate.bold = StyleNameSays(font->ttf, "Bold");
        candidate.italic = StyleNameSays(font->ttf, "Italic") || StyleNameSays(font->ttf, "Oblique");
        files_->push_back(std::move(candidate));
    }
}

const std::vector<FontCandidate>& FontLibrary::Candidates(const FontQuery& query) {
    if (auto hit = candidates_.find(query); hit != candidates_.end()) return hit->second;
    std::vector<FontCandidate> list;
    if (files_) {  // the given order, the closest styles first
        list = *files_;
        std::stable_sort(list.begin(), list.end(), [&](const FontCandidate& a, const FontCandidate& b) {
            return StyleDistance(a, query) < StyleDistance(b, query);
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
        font->ttf = ready_ ? TTF_OpenFontIndex(candidate.path.c_str(), kOpenSize, candidate.face) : nullptr;
        font->covers = candidate.covers;
        slot = std::move(font);
    }
    return slot->ttf ? slot.get() : nullptr;
}

bool FontLibrary::Has(const Face& face, char32_t c) {
    if (!face.font) return false;
    if (face.font->covers) return face.font->covers(c);
    return TTF_GlyphIsProvided32(face.font->ttf, static_cast<Uint32>(c)) != 0;
}

std::optional<FontLibrary::Face> FontLibrary::FaceFor(char32_t c, const FontQuery& query, const std::optional<Face>& previous) {
    if (previous && Has(*previous, c)) return previous;
    if (!ready_) return std::nullopt;
    for (const FontCandidate& candidate : Candidates(query)) {
        if (candidate.covers && !candidate.covers(c)) continue;
        Font* font = Open(candidate);
        if (!font) continue;
        Face face{font, query.bold && !candidate.bold, query.italic && !candidate.italic};
        if (Has(face, c)) return face;
    }
    return std::nullopt;
}

void FontLibrary::Use(const Face& face, int pixels) {
    Font& font = *face.font;
    if (font.size != pixels) {
        TTF_SetFontSize(font.ttf, pixels);
        font.size = pixels;
    }
    const int style = face.synthesizeItalic ? TTF_STYLE_ITALIC : 0;  // bold: see BoldSmear
    if (TTF_GetFontStyle(font.ttf) != style) TTF_SetFontStyle(font.ttf, style);
}

}  // namespace engine
