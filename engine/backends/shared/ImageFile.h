#pragma once
// Pictures on disk: PNG to and from Texture2D. A picture larger than PictureLimits.h accepts is
// refused from its header, before it is decoded.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Texture2D;

// A PNG file is this size at most.
inline constexpr std::size_t kMaxPictureFileBytes = 64u << 20;

// nullptr, with the reason in `error`, when the file cannot be read as a picture.
std::shared_ptr<Texture2D> LoadImageFile(const std::string& file, std::string* error = nullptr);
// The same, reading only the header now: the pixels are decoded when first used (Texture2D's
// PixelSource). A file whose pixels then fail to decode is logged, naming it, and stays transparent.
std::shared_ptr<Texture2D> OpenImageFile(const std::string& file, std::string* error = nullptr);
// The same for PNG bytes in memory; the texture is called `name`.
std::shared_ptr<Texture2D> LoadPngBytes(std::string_view bytes, const std::string& name, std::string* error = nullptr);
// The picture as PNG bytes; nothing, with the reason in `error`, when it cannot be encoded.
std::optional<std::string> EncodePng(const Texture2D& texture, std::string& error);
// False (with a log line) when the file cannot be written.
bool SavePng(const Texture2D& texture, const std::string& file);

}  // namespace engine
