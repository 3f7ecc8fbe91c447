/*
 * Saves what is shared as a new numbered file, then queues a completion that publishes the
 * outcome. Each share call first settles lastFile_, empty on failure, and then calls Finish, which
 * reads it to choose between Saved and Failed. The outcome and place change only when Poll runs
 * the queue, while lastFile_ changes at once, so they can differ until the next Poll.
 */
#include "engine/backends/plugins_desktop/DesktopShare.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/backends/shared/ImageFile.h"
#include "engine/core/Debug.h"
#include "engine/files/FileReader.h"
#include "engine/files/FileWriter.h"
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
    // The whole rest must be a number: share-12 gives 12, while share-12b stops at the b and gives
    // 0, as does a number too large for long.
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
// A path as the player would type it: the home folder as ~.
std::string PlaceOf(const fs::path& file) {
    const std::string path = file.string();
    const char* home = std::getenv("HOME");
    const std::string prefix = home && *home ? std::string(home) + "/" : std::string();
    // With HOME at /home/a, /home/a/x.png becomes ~/x.png, while /home/ab/x.png stays whole
    // because the prefix ends in a slash.
    return !prefix.empty() && prefix != "/" && path.rfind(prefix, 0) == 0 ? "~/" + path.substr(prefix.size()) : path;
}
}  // namespace

DesktopShare::DesktopShare(const fs::path& dataFolder) : folder_(dataFolder / "shared") {}

fs::path DesktopShare::NextFile(const std::string& extension) const {
    long highest = 0;
    std::error_code ec;
    // A folder that does not exist yet sets ec and ends the loop, so the first share is number 1.
    // With share-2.txt and share-5.png present the next is 6: gaps stay unused and all extensions
    // share one count.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        highest = std::max(highest, NumberOf(it->path()));
    return folder_ / ("share-" + std::to_string(highest + 1) + extension);
}

void DesktopShare::ShareText(const std::string& text, std::function<void()> onComplete) {
    bool copied = false;
    // SDL's clipboard needs its video subsystem, so a run without it goes by the file alone.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        copied = SDL_SetClipboardText(text.c_str()) == 0;
        if (!copied) Debug::LogWarning(std::string("Share: the clipboard refused the text: ") + SDL_GetError());
    }
    const fs::path file = NextFile(".txt");
    lastFile_ = FileWriter::MakePrivateFolder(folder_) && FileWriter::Replace(file, text, nullptr, FileAccess::Everyone)
                    ? file
                    : fs::path();
    Finish(copied ? ShareOutcome::Clipboard : ShareOutcome::None, std::move(onComplete));
}

// The place is worked out while posting, since a second share before the next Poll would already
// have replaced lastFile_.
void DesktopShare::Finish(ShareOutcome outcome, std::function<void()> onComplete) {
    if (outcome == ShareOutcome::None) outcome = lastFile_.empty() ? ShareOutcome::Failed : ShareOutcome::Saved;
    if (!lastFile_.empty()) Debug::Log("Share: saved to " + lastFile_.string());
    // Set when the completion runs, so that it reads its own share's outcome.
    completions_.Post([this, outcome, place = PlaceOf(lastFile_), done = std::move(onComplete)] {
        outcome_ = outcome;
        place_ = place;
        if (done) done();
    });
}

void DesktopShare::SharePicture(const std::string& path, std::function<void()> onComplete) {
    // Cleared first, so that a failure below reaches Finish as Failed instead of naming an earlier
    // share's file.
    lastFile_.clear();
    const FileText picture = path.empty() ? FileText{} : FileReader::Read(path);
    if (!picture.ok()) {
        Debug::LogError("Share: no picture at \"" + path + "\"" +
                        (picture.error.empty() ? "" : " (" + picture.error + ")"));
    } else if (FileWriter::MakePrivateFolder(folder_)) {
        // The bytes are copied as read, without decoding, so a known extension has to be kept.
        const fs::path file = NextFile(PictureExtension(path));
        if (FileWriter::Replace(file, picture.text, nullptr, FileAccess::Everyone)) lastFile_ = file;
    }
    Finish(ShareOutcome::None, std::move(onComplete));
}

void DesktopShare::SharePicture(const Texture2D& picture, std::function<void()> onComplete) {
    lastFile_.clear();
    if (FileWriter::MakePrivateFolder(folder_)) {
        const fs::path file = NextFile(".png");
        if (SavePng(picture, file.string())) lastFile_ = file;
    }
    Finish(ShareOutcome::None, std::move(onComplete));
}

}  // namespace engine
