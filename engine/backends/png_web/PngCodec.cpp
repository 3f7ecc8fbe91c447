// The web build's PNG: SDL2_image, built there with its own small decoder and encoder.
#include "engine/backends/shared/PngCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace engine {

// Decodes a PNG held in memory into tightly packed RGBA rows. `pixels` needs room for size.width *
// size.height * 4 bytes and stays untouched unless the decoded size matches; on failure `error`
// holds the reason.
bool DecodePngRgba(std::string_view bytes, const PictureSize& size, std::uint8_t* pixels, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    // The loader does not close the stream, so it is closed here whether or not decoding worked.
    if (rw) SDL_RWclose(rw);
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    // RGBA32 puts the bytes in memory as R, G, B, A on either byte order, whatever format the
    // loader chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    if (static_cast<std::uint32_t>(rgba->w) != size.width || static_cast<std::uint32_t>(rgba->h) != size.height) {
        SDL_FreeSurface(rgba);
        error = "the picture's size is not the one its header gave";
        return false;
    }
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = std::size_t{size.width} * 4;
    // SDL may pad its rows, so the source steps by pitch and the target by width * 4: a picture 3
    // pixels wide copies 12 bytes a row.
    for (std::uint32_t y = 0; y < size.height; ++y)
        std::memcpy(pixels + y * row, src + static_cast<std::size_t>(y) * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

namespace {
// An SDL stream that collects what is written, so that the picture reaches the disk through the
// file writer (a fresh temporary, renamed into place).
std::string& Collected(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }

// The string is borrowed and must outlive the stream; closing frees the stream alone.
SDL_RWops* CollectingStream(std::string& into) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &into;
    rw->size = [](SDL_RWops* r) -> Sint64 { return static_cast<Sint64>(Collected(r).size()); };
    // Writing only appends, so the position is always the end. A zero offset from the current
    // position or the end answers the size so far; other seeks fail.
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
        return offset == 0 && whence != RW_SEEK_SET ? static_cast<Sint64>(Collected(r).size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* r, const void* p, size_t size, size_t count) -> size_t {
        Collected(r).append(static_cast<const char*>(p), size * count);
        // SDL counts objects here, not bytes.
        return count;
    };
    rw->close = [](SDL_RWops* r) -> int {
        SDL_FreeRW(r);
        return 0;
    };
    return rw;
}
}  // namespace

std::optional<std::string> EncodePngRgba(const std::uint8_t* rgba, int width, int height, std::string& error) {
    // SDL only reads the pixels here, the const_cast does not let it write them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    std::string png;
    SDL_RWops* stream = surface ? CollectingStream(png) : nullptr;
    if (!stream) {
        if (surface) SDL_FreeSurface(surface);
        error = SDL_GetError();
        return std::nullopt;
    }
    // The 1 asks the encoder to close the stream, so only the surface is freed below.
    const bool encoded = IMG_SavePNG_RW(surface, stream, 1) == 0;
    SDL_FreeSurface(surface);
    if (!encoded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    return png;
}

}  // namespace engine
