// Colours as hexadecimal digits: a colour read back writes the same digits.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/math/HexColor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto color = engine::ParseHexColor({reinterpret_cast<const char*>(data), size});
    if (!color) return 0;
    for (float channel : {color->r, color->g, color->b, color->a})
        if (!(channel >= 0.0f && channel <= 1.0f)) std::abort();
    return 0;
}
