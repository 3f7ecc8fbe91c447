#pragma once
// The fonts the text drawing uses: opened once, shared between sizes, and chosen per character,
// so that a character the run's font lacks (the digits of a Thai font) comes from the next font
// that has it. The fonts come from the system's font service unless the app gave its own files;
// of those, a file fetched later is asked for the first time a text needs one of its characters.
// Only the text drawing code includes this header.
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/backends/shared/text/FontSource.h"
#include "engine/backends/shared/text/TextRasterizer.h"

namespace engine {

class FontLibrary {
public:
    struct Font;  // one opened font file
    struct Face {
        Font* font = nullptr;
        bool synthesizeBold = false;  // no bold file: the regular one, emboldened
        bool synthesizeItalic = false;
        TTF_Font* ttf() const;
        bool operator==(const Face&) const = default;
    };

    static FontLibrary& Instance();
    ~FontLibrary();

    void UseFiles(std::vector<FontFile> files);
    void UseSystem();
    void OnWanted(std::function<void(const std::string& path)> fetch) { fetch_ = std::move(fetch); }
    void Fetched(const std::string& path);
    bool Pending() const { return !pending_.empty(); }

    // The face for character `c` of a run that asks `query`; `previous`, the face of the
    // character before, is kept when it has `c` (so a space or a mark stays with its word).
    // No face when no font has it.
    std::optional<Face> FaceFor(char32_t c, const FontQuery& query, const std::optional<Face>& previous);
    static bool Has(const Face& face, char32_t c);
    // Sets the face's font to `pixels` and its made-up italic before measuring or drawing with it.
    void Use(const Face& face, int pixels);
    // A made-up bold is the regular picture drawn again this many pixels to the right: emboldened
    // outlines break up where a font's strokes overlap (CJK fonts), a widened picture does not.
    static int BoldSmear(const Face& face, int pixels) { return face.synthesizeBold ? std::max(1, pixels / 18) : 0; }

private:
    FontLibrary();
    void Close();
    const std::vector<FontCandidate>& Candidates(const FontQuery& query);
    Font* Open(const FontCandidate& candidate);
    void Want(const std::string& path);

    bool ready_ = false;
    std::optional<std::vector<FontCandidate>> files_;  // none: the system's fonts
    std::map<FontQuery, std::vector<FontCandidate>> candidates_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> open_;  // by path and face; null: unreadable
    std::function<void(const std::string&)> fetch_;
    std::set<std::string> fetchable_, asked_, pending_;  // files that come later, by path
};

}  // namespace engine
