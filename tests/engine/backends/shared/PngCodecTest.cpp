// PNG decoding to RGBA: every stored colour type and depth gives the pixels it means, interlaced
// or not; damaged files give an error, never a crash or a half picture.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backends/shared/ImageFile.h"
#include "engine/render/Texture2D.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds PNG files in memory with libpng itself, decodes them with LoadPngBytes and compares the
// RGBA bytes. Each Stored describes one row, as packed in the file and as it should decode, and
// Encode repeats that row to the wanted height. The format table goes through plain and interlaced
// files. Another test sends a picture through EncodePng and back, and the last one damages a good
// file and expects no texture but a reason.
struct Stored {
    const char* what;
    int colour, depth;
    Bytes row;  // one row, packed as the file stores it
    int width;
    std::vector<png_color> palette = {};
    Bytes paletteAlpha = {};
    png_color_16 transparent = {};
    bool hasTransparent = false;
    Bytes rgba;  // what the row decodes to
};

std::string Encode(const Stored& s, bool interlaced, int height) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng passes its output to the callback piece by piece; the io pointer is the address of
    // out, so each piece is appended to the string.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), n);
        },
        nullptr);
    // The header has to be set first, because libpng checks the palette and transparency against
    // its colour type and depth.
    png_set_IHDR(png, info, s.width, height, s.depth, s.colour, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!s.palette.empty()) png_set_PLTE(png, info, s.palette.data(), static_cast<int>(s.palette.size()));
    // Transparency has two forms: a palette takes an alpha for each entry, while grey and RGB name
    // a single colour that is clear. No case in the table uses both.
    if (!s.paletteAlpha.empty())
        png_set_tRNS(png, info, s.paletteAlpha.data(), static_cast<int>(s.paletteAlpha.size()), nullptr);
    if (s.hasTransparent) png_set_tRNS(png, info, nullptr, 0, &s.transparent);
    // Every row pointer leads to the same bytes. The cast is there because libpng's row type is
    // not const; writing does not change the row.
    std::vector<png_bytep> rows(height, const_cast<png_bytep>(s.row.data()));
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes Pixels(const engine::Texture2D& t) { return {t.pixels().begin(), t.pixels().end()}; }

TEST(PngCodec, EveryStoredFormatDecodesToTheRgbaItMeans) {
    png_color_16 grey5{};
    grey5.gray = 5;
    png_color_16 rgb123{};
    rgb123.red = 1, rgb123.green = 2, rgb123.blue = 3;
    // Small depths are stretched to 0-255: in 0x5F the 4-bit values 5 and 15 become 5 * 17 = 85
    // and 15 * 17 = 255. For 16 bits the low byte is dropped, not rounded: 0x12AB gives 0x12,
    // where scaling would give 0x13. The palette byte 0b00011000 holds the indices 0, 1, 2 and two
    // spare bits; with alphas for just two entries, the third is opaque.
    const std::vector<Stored> cases = {
        {"grey 1 bit", PNG_COLOR_TYPE_GRAY, 1, {0b10000000}, 2, {}, {}, {}, false, {255, 255, 255, 255, 0, 0, 0, 255}},
        {"grey 4 bits", PNG_COLOR_TYPE_GRAY, 4, {0x5F}, 2, {}, {}, {}, false, {85, 85, 85, 255, 255, 255, 255, 255}},
        {"grey 8 bits, one value transparent",
         PNG_COLOR_TYPE_GRAY,
         8,
         {5, 6},
         2,
         {},
         {},
         grey5,
         true,
         {5, 5, 5, 0, 6, 6, 6, 255}},
        {"grey 16 bits: the high byte",
         PNG_COLOR_TYPE_GRAY,
         16,
         {0x12, 0xAB, 0xFF, 0x00},
         2,
         {},
         {},
         {},
         false,
         {0x12, 0x12, 0x12, 255, 0xFF, 0xFF, 0xFF, 255}},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, {7, 128}, 1, {}, {}, {}, false, {7, 7, 7, 128}},
        {"RGB 16 bits", PNG_COLOR_TYPE_RGB, 16, {1, 2, 3, 4, 5, 6}, 1, {}, {}, {}, false, {1, 3, 5, 255}},
        {"RGB, one colour transparent",
         PNG_COLOR_TYPE_RGB,
         8,
         {1, 2, 3, 1, 2, 4},
         2,
         {},
         {},
         rgb123,
         true,
         {1, 2, 3, 0, 1, 2, 4, 255}},
        {"palette 2 bits, alpha for the first entries only",
         PNG_COLOR_TYPE_PALETTE,
         2,
         {0b00011000},
         3,
         {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}},
         {0, 99},
         {},
         false,
         {10, 20, 30, 0, 40, 50, 60, 99, 70, 80, 90, 255}},
        {"RGBA 16 bits", PNG_COLOR_TYPE_RGB_ALPHA, 16, {9, 1, 8, 2, 7, 3, 6, 4}, 1, {}, {}, {}, false, {9, 8, 7, 6}},
    };
    // Adam7 works in blocks of 8 by 8, so the ninth row starts a second block. At widths of 1 to 3
    // the second pass, which begins at column 4, has no pixels at all, and the decoder must cope
    // with that.
    constexpr int kHeight = 9;  // taller than one Adam7 block
    for (const Stored& c : cases) {
        for (const bool interlaced : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (interlaced ? ", interlaced" : ""));
            std::string error;
            const auto texture = engine::LoadPngBytes(Encode(c, interlaced, kHeight), "t", &error);
            ASSERT_TRUE(texture) << error;
            ASSERT_EQ(texture->width(), c.width);
            ASSERT_EQ(texture->height(), kHeight);
            Bytes expected;
            for (int y = 0; y < kHeight; ++y) expected.insert(expected.end(), c.rgba.begin(), c.rgba.end());
            EXPECT_EQ(Pixels(*texture), expected);
        }
    }
}

TEST(PngCodec, AnEncodedPictureDecodesToTheSamePixels) {
    engine::Texture2D picture(17, 5);
    // 17 by 5 pixels are 340 bytes. 97 is odd, so the values run through all 256 before repeating,
    // and a shifted or swapped byte shows up. Alpha varies too: the first pixel's is 3 * 97 = 291,
    // cut to 35.
    for (std::size_t i = 0; i < picture.pixels().size(); ++i) picture.pixels()[i] = static_cast<std::uint8_t>(i * 97);
    std::string error;
    const auto png = engine::EncodePng(picture, error);
    ASSERT_TRUE(png) << error;
    const auto back = engine::LoadPngBytes(*png, "back", &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(Pixels(*back), Pixels(picture));
}

TEST(PngCodec, DamagedFilesAreRefusedWithAReason) {
    const Stored rgb{"", PNG_COLOR_TYPE_RGB, 8, Bytes(3 * 40, 77), 40, {}, {}, {}, false, {}};
    const std::string good = Encode(rgb, false, 40);
    std::string badCrc = good;
    badCrc[good.find("IDAT") + 8] ^= 0x55;  // the image data's first byte
    std::string wrongSize = good;
    // The width is stored high byte first in bytes 16 to 19, after the 8-byte signature and the
    // chunk's length and type. Changing the last byte turns 40 into 41.
    wrongSize[19] = 41;  // the header's width, its checksum not mended
    // Signature and header chunk take 8 + 25 = 33 bytes, so the cut at 40 ends inside the next
    // chunk's length and type, before any image data.
    for (const std::string& bytes : {good.substr(0, good.size() / 2), good.substr(0, 40), badCrc, wrongSize}) {
        std::string error;
        EXPECT_FALSE(engine::LoadPngBytes(bytes, "bad", &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
