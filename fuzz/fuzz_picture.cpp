// A picture file as the sprites' loader reads it: refused by its header's size, else decoded.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/backends/shared/ImageFile.h"
#include "engine/render/PictureLimits.h"
#include "engine/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const auto texture = engine::LoadPngBytes(bytes, "fuzzed", &error)) {
        // Whatever decodes is within the caps its header was checked against.
        const engine::PictureSize decoded{static_cast<std::uint32_t>(texture->width()),
                                          static_cast<std::uint32_t>(texture->height())};
        if (engine::PictureSizeRefusal(decoded)) std::abort();
    }
    return 0;
}
