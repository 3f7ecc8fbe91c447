#pragma once
// How big a picture may be, read from its header before anything is decoded: a small file that
// claims a huge picture must fail at once, not after gigabytes of memory.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct PictureSize {
    std::uint32_t width = 0, height = 0;
};

inline constexpr std::uint32_t kMaxPictureSide = 8192;
inline constexpr std::uint64_t kMaxPictureBytes = 64ull << 20;  // decoded, as the RGBA textures keep it

// The size a PNG's header claims; nothing when the bytes do not start as a PNG does.
std::optional<PictureSize> ReadPngSize(std::string_view bytes);
// Why a picture of that size is not decoded, or nothing when it may be.
std::optional<std::string> PictureSizeRefusal(const PictureSize& size);

}  // namespace engine
