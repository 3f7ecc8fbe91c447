#include "engine/backends/shared/ImageFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/files/FileReader.h"
#include "engine/files/FileWriter.h"
#include "engine/render/PictureLimits.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Texture2D> LoadPngBytes(std::string_view bytes, const std::string& name, std::string* error) {
    const auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // The header's size is checked first: the decoder would allocate whatever it claims.
    const std::optional<PictureSize> size = ReadPngSize(bytes);
    if (!size) return fail("not a PNG picture");
    if (auto refused = PictureSizeRefusal(*size)) return fail(*refused);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!loaded) return fail(IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return fail(SDL_GetError());
    auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(texture->pixels().data() + y * row, src + static_cast<std::size_t>(y) * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->name = name;
    texture->MarkChanged();
    return texture;
}

std::shared_ptr<Texture2D> LoadImageFile(const std::string& file, std::string* error) {
    const FileText read = FileReader::Read(file, kMaxPictureFileBytes);
    if (!read.ok()) {
        if (error) *error = "cannot be read (" + read.error + ")";
        return nullptr;
    }
    return LoadPngBytes(read.text, std::filesystem::path(file).stem().string(), error);
}

namespace {
// An SDL stream that collects what is written, so that the picture reaches the disk through the
// file writer (a fresh temporary, renamed into place).
std::string& Collected(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }

SDL_RWops* CollectingStream(std::string& into) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &into;
    rw->size = [](SDL_RWops* r) -> Sint64 { return static_cast<Sint64>(Collected(r).size()); };
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
        return offset == 0 && whence != RW_SEEK_SET ? static_cast<Sint64>(Collected(r).size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* r, const void* p, size_t size, size_t count) -> size_t {
        Collected(r).append(static_cast<const char*>(p), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* r) -> int {
        SDL_FreeRW(r);
        return 0;
    };
    return rw;
}
}  // namespace

std::optional<std::string> EncodePng(const Texture2D& texture, std::string& error) {
    if (texture.width() <= 0 || texture.height() <= 0) {
        error = "the picture is empty";
        return std::nullopt;
    }
    // SDL only reads the pixels here, the const_cast does not let it write them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.pixels().data()), texture.width(),
                                           texture.height(), 32, texture.width() * 4, SDL_PIXELFORMAT_RGBA32);
    std::string png;
    SDL_RWops* stream = surface ? CollectingStream(png) : nullptr;
    if (!stream) {
        if (surface) SDL_FreeSurface(surface);
        error = SDL_GetError();
        return std::nullopt;
    }
    const bool encoded = IMG_SavePNG_RW(surface, stream, 1) == 0;
    SDL_FreeSurface(surface);
    if (!encoded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    return png;
}

bool SavePng(const Texture2D& texture, const std::string& file) {
    std::string error;
    const std::optional<std::string> png = EncodePng(texture, error);
    if (!png) {
        Debug::LogError("Cannot save " + file + ": " + error);
        return false;
    }
    return FileWriter::Replace(file, *png, nullptr, FileAccess::Everyone);
}

}  // namespace engine
