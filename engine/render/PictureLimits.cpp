/*
 * Reads the size a PNG header claims and decides whether a picture of that size may be decoded.
 * The two steps are separate: ReadPngSize does not judge the numbers, so its result has to go
 * through PictureSizeRefusal before any decoding.
 */
#include "engine/render/PictureLimits.h"

namespace engine {

namespace {
// The caller guarantees four bytes from at. The cast to an unsigned byte matters: a negative char
// would otherwise set all the higher bits.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
}
}  // namespace

std::optional<PictureSize> ReadPngSize(std::string_view bytes) {
    // The signature, then the first chunk, which must be IHDR: width and height first.
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // The length test comes first, since the later reads reach byte 23.
    if (bytes.size() < 26 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    PictureSize size;
    size.width = BigEndian32(bytes, 16);
    size.height = BigEndian32(bytes, 20);
    return size;
}

std::optional<std::string> PictureSizeRefusal(const PictureSize& size) {
    const std::string claimed = std::to_string(size.width) + " x " + std::to_string(size.height) + " pixels";
    if (size.width == 0 || size.height == 0) return "the picture claims " + claimed;
    if (size.width > kMaxPictureSide || size.height > kMaxPictureSide)
        return "the picture claims " + claimed + ", more than the " + std::to_string(kMaxPictureSide) + " x " +
               std::to_string(kMaxPictureSide) + " accepted";
    // 4096 x 4096 gives exactly 64 MB and passes; 8192 x 8192 passes the side limit but gives 256
    // MB and is refused.
    const std::uint64_t decoded = std::uint64_t{size.width} * size.height * 4;  // as RGBA
    if (decoded > kMaxPictureBytes)
        return "the picture claims " + claimed + ", " + std::to_string(decoded >> 20) + " MB decoded, more than the " +
               std::to_string(kMaxPictureBytes >> 20) + " MB accepted";
    return std::nullopt;
}

}  // namespace engine
