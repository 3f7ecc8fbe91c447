/*
 * Shares by leaving a numbered file in the "shared" folder, and puts text on the clipboard too
 * when SDL video is running. Each share takes a name from NextFile, writes the file and keeps its
 * path in lastFile_, which ends up empty on failure. The completion is posted whether or not the
 * share worked, so it does not signal success.
 */
#include "engine/plugins/DesktopShare.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <charconv>

#include "engine/core/Debug.h"
#include "engine/plugins/PluginFiles.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// The n of "share-<n>.<anything>", or 0.
long NumberOf(const fs::path& file) {
    const std::string stem = file.stem().string();
    if (stem.rfind("share-", 0) != 0) return 0;
    long n = 0;
    const char* first = stem.data() + 6;
    const char* last = stem.data() + stem.size();
    auto [ptr, ec] = std::from_chars(first, last, n);
    // The number must fill the rest of the stem: "share-12.png" gives 12, while "share-12a.png",
    // "share-.txt", a negative or a value too big for long gives 0.
    return ec == std::errc() && ptr == last && n > 0 ? n : 0;
}

// Picture files keep a plain extension of their own; anything odd becomes .png.
std::string PictureExtension(const fs::path& source) {
    std::string ext = source.extension().string();
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const char* ok : {".png", ".jpg", ".jpeg", ".bmp", ".gif", ".webp"})
        if (ext == ok) return ext;
    return ".png";
}
}  // namespace

DesktopShare::DesktopShare(const fs::path& dataFolder) : folder_(dataFolder / "shared") {}

// One past the highest number present, whatever the extension: share-3.txt and share-7.png lead to
// share-8, and gaps are not refilled. A folder that cannot be opened sets `ec`, so the loop is
// skipped and the number is 1. Nothing is reserved: the name stays free until the caller writes
// it.
fs::path DesktopShare::NextFile(const std::string& extension) const {
    long highest = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        highest = std::max(highest, NumberOf(it->path()));
    return folder_ / ("share-" + std::to_string(highest + 1) + extension);
}

void DesktopShare::ShareText(const std::string& text, std::function<void()> onComplete) {
    // A refused clipboard is only a warning; the text file is still written.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) != 0)
        Debug::LogWarning(std::string("Share: the clipboard refused the text: ") + SDL_GetError());
    const fs::path file = NextFile(".txt");
    lastFile_ = WriteReplacing(file, text) ? file : fs::path();
    completions_.Post(std::move(onComplete));
}

void DesktopShare::SharePicture(const std::string& path, std::function<void()> onComplete) {
    // Cleared first, so a failure below cannot leave the previous share's file here.
    lastFile_.clear();
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) {
        Debug::LogError("Share: no picture at \"" + path + "\"");
    } else {
        fs::create_directories(folder_, ec);
        const fs::path file = NextFile(PictureExtension(path));
        // With copy_options::none an existing target is an error, not overwritten. The call also
        // resets `ec`, so a folder that could not be created shows up here as a failed copy.
        fs::copy_file(path, file, fs::copy_options::none, ec);
        if (ec) Debug::LogError("Share: cannot copy " + path + ": " + ec.message());
        else lastFile_ = file;
    }
    completions_.Post(std::move(onComplete));
}

void DesktopShare::SharePicture(const Texture2D& picture, std::function<void()> onComplete) {
    lastFile_.clear();
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const fs::path file = NextFile(".png");
    // SDL only reads the pixels to write the file.
    void* pixels = const_cast<std::uint8_t*>(picture.pixels().data());
    // The surface borrows the pixels without copying them, four bytes each and rows of width * 4,
    // so `picture` must outlive it and SDL_FreeSurface leaves them alone. An empty picture takes
    // the same error path as a failed creation.
    SDL_Surface* surface = picture.width() > 0 && picture.height() > 0
        ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width(), picture.height(), 32,
                                             picture.width() * 4, SDL_PIXELFORMAT_RGBA32)
        : nullptr;
    if (!surface) {
        Debug::LogError("Share: the picture cannot be written");
    } else {
        if (IMG_SavePNG(surface, file.string().c_str()) == 0) lastFile_ = file;
        else Debug::LogError("Share: cannot write " + file.string() + ": " + IMG_GetError());
        SDL_FreeSurface(surface);
    }
    completions_.Post(std::move(onComplete));
}

}  // namespace engine
