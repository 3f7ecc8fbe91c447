/*
 * Moves pictures between image files and Texture2D through SDL surfaces. Loading converts whatever
 * SDL_image decodes to RGBA bytes and copies them into a new texture; saving wraps the texture's
 * own pixels in a surface and writes a PNG. Failures come back as null with a message in `error`,
 * or as false after a log line.
 */
#include "engine/render/backends/ImageFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Texture2D> LoadImageFile(const std::string& file, std::string* error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made its own copy, so the decoded surface can go before that copy is checked.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    // Row by row, because SDL may pad a surface row to a pitch above width * 4, while the
    // texture's rows are packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(texture->pixels().data() + y * row, src + static_cast<std::size_t>(y) * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->name = std::filesystem::path(file).stem().string();
    texture->MarkChanged();
    return texture;
}

bool SavePng(const Texture2D& texture, const std::string& file) {
    // SDL only reads the pixels here, the const_cast does not let it write them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(texture.pixels().data()), texture.width(), texture.height(), 32, texture.width() * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogError("Cannot save " + file + ": " + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) Debug::LogError("Cannot save " + file + ": " + IMG_GetError());
    return ok;
}

}  // namespace engine
