#pragma once
// Pictures on disk: PNG (and the other formats SDL_image reads) to and from Texture2D.
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Texture2D;

// nullptr, with the reason in `error`, when the file cannot be read as a picture.
std::shared_ptr<Texture2D> LoadImageFile(const std::string& file, std::string* error = nullptr);
// The picture as PNG bytes; nothing, with the reason in `error`, when it cannot be encoded.
std::optional<std::string> EncodePng(const Texture2D& texture, std::string& error);
// False (with a log line) when the file cannot be written.
bool SavePng(const Texture2D& texture, const std::string& file);

}  // namespace engine
