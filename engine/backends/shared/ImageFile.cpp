/*
 * Converts between PNG data and textures, for pictures in memory and on disk. Both loading routes
 * check the size in the header before a texture is made. LoadImageFile hands the file's bytes to
 * LoadPngBytes, which decodes at once; OpenImageFile keeps the compressed bytes in a callback that
 * fills the pixels later. Saving goes the other way: SavePng encodes the whole picture in memory
 * and touches the file only when that has worked.
 */
#include "engine/backends/shared/ImageFile.h"

#include <filesystem>

#include "engine/backends/shared/PngCodec.h"
#include "engine/core/Debug.h"
#include "engine/files/FileReader.h"
#include "engine/files/FileWriter.h"
#include "engine/render/PictureLimits.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// The header's size is checked first: the decoder would allocate whatever it claims.
std::optional<PictureSize> AcceptedSize(std::string_view bytes, std::string* error) {
    // An unreadable header leaves `size` empty and is refused right here, so getting past the
    // check below means `size` holds a value.
    std::optional<PictureSize> size = ReadPngSize(bytes);
    std::optional<std::string> refused = size ? PictureSizeRefusal(*size) : "not a PNG picture";
    if (!refused) return size;
    if (error) *error = std::move(*refused);
    return std::nullopt;
}
}  // namespace

std::shared_ptr<Texture2D> LoadPngBytes(std::string_view bytes, const std::string& name, std::string* error) {
    // Gives back a plain nullptr, which turns into an empty shared_ptr at the return; `error` may
    // be null when the caller wants no reason.
    const auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    const std::optional<PictureSize> size = AcceptedSize(bytes, error);
    if (!size) return nullptr;
    auto texture = std::make_shared<Texture2D>(static_cast<int>(size->width), static_cast<int>(size->height));
    std::string why;
    // Decodes straight into the texture's own buffer. After a failure the partly filled texture is
    // dropped with its only pointer.
    if (!DecodePngRgba(bytes, *size, texture->pixels().data(), why)) return fail(why);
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

std::shared_ptr<Texture2D> OpenImageFile(const std::string& file, std::string* error) {
    FileText read = FileReader::Read(file, kMaxPictureFileBytes);
    if (!read.ok()) {
        if (error) *error = "cannot be read (" + read.error + ")";
        return nullptr;
    }
    // Must come before the move below, which takes the text this reads.
    const std::optional<PictureSize> size = AcceptedSize(read.text, error);
    if (!size) return nullptr;
    // Held by shared pointer so that copying the callback copies a pointer, not the whole file.
    auto bytes = std::make_shared<const std::string>(std::move(read.text));
    auto texture = std::make_shared<Texture2D>(static_cast<int>(size->width), static_cast<int>(size->height),
                                               [bytes, size = *size, file](std::uint8_t* rgba) {
                                                   std::string why;
                                                   if (DecodePngRgba(*bytes, size, rgba, why)) return true;
                                                   // The caller's `error` may be gone by the time this
                                                   // runs, so the reason goes to the log.
                                                   Debug::LogError(file + ": " + why);
                                                   return false;
                                               });
    // The name is the file's without folder or extension: "art/tree.png" gives "tree".
    texture->name = std::filesystem::path(file).stem().string();
    return texture;
}

std::optional<std::string> EncodePng(const Texture2D& texture, std::string& error) {
    if (texture.width() <= 0 || texture.height() <= 0) {
        error = "the picture is empty";
        return std::nullopt;
    }
    return EncodePngRgba(texture.pixels().data(), texture.width(), texture.height(), error);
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
