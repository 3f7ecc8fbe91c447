#pragma once
// PNG bytes to and from 8-bit RGBA rows, top row first: libpng on the desktop (png_linux/), the
// web's SDL2_image (png_web/). Every colour type, depth and interlacing decodes to the same pixels
// on both; the caller has checked the header's size against PictureLimits.h before decoding.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/PictureLimits.h"

namespace engine {

// Decodes into `rgba`, width * height * 4 bytes; false, with the reason in `error`, when the bytes
// do not decode to a picture of `size` (the size the header claims).
bool DecodePngRgba(std::string_view bytes, const PictureSize& size, std::uint8_t* rgba, std::string& error);
// `rgba` holds width * height * 4 bytes.
std::optional<std::string> EncodePngRgba(const std::uint8_t* rgba, int width, int height, std::string& error);

}  // namespace engine
