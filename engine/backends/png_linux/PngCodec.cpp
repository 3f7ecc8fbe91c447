// libpng, called directly: the desktop's only picture format, without an image library that
// would also load the JPEG, TIFF and WebP decoders at start.
#include "engine/backends/shared/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace engine {

namespace {

struct Reading {
    std::string_view bytes;
    std::size_t at = 0;
    char message[160] = {};
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* r = static_cast<Reading*>(png_get_io_ptr(png));
    if (length > r->bytes.size() - r->at) png_error(png, "the file ends inside the picture");
    std::memcpy(out, r->bytes.data() + r->at, length);
    r->at += length;
}

// libpng's errors end in a longjmp back to the setjmp of the call; the message is kept first.
[[noreturn]] void KeepError(png_structp png, png_const_charp message) {
    auto* r = static_cast<Reading*>(png_get_error_ptr(png));
    std::strncpy(r->message, message, sizeof r->message - 1);
    png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

// Only trivially destroyed locals here: a longjmp out of libpng skips no destructor.
bool Decode(Reading& reading, png_bytep pixels, const PictureSize& size) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, KeepError, IgnoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Set after setjmp and read after a longjmp back to it: only a volatile keeps its value.
    png_bytepp volatile rows = nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_free(png, rows);
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    // The caller's caps hold inside the decoder too, whatever the chunks say.
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_set_chunk_malloc_max(png, kMaxPictureBytes);
    png_set_read_fn(png, &reading, ReadFromMemory);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != size.width || png_get_image_height(png, info) != size.height)
        png_error(png, "the picture's size is not the one its header gave");
    // Whatever is stored becomes 8-bit RGBA: palettes and low depths expanded, a tRNS chunk made
    // alpha, 16 bits cut to their high byte, grey copied to the three channels, opaque alpha added.
    const int colour = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{size.width} * 4)
        png_error(png, "the picture does not decode to RGBA");
    rows = static_cast<png_bytepp>(png_malloc(png, sizeof(png_bytep) * size.height));
    for (std::uint32_t y = 0; y < size.height; ++y) rows[y] = pixels + std::size_t{y} * size.width * 4;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    png_free(png, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

struct Writing {
    std::string bytes;
    char message[160] = {};
};

void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
    static_cast<Writing*>(png_get_io_ptr(png))->bytes.append(reinterpret_cast<const char*>(data), length);
}
void Flush(png_structp) {}
[[noreturn]] void KeepWriteError(png_structp png, png_const_charp message) {
    auto* w = static_cast<Writing*>(png_get_error_ptr(png));
    std::strncpy(w->message, message, sizeof w->message - 1);
    png_longjmp(png, 1);
}

bool Encode(Writing& writing, const std::uint8_t* rgba, int width, int height, png_bytepp rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &writing, KeepWriteError, IgnoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &writing, WriteToMemory, Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    for (int y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(rgba + static_cast<std::size_t>(y) * width * 4);  // only read
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool DecodePngRgba(std::string_view bytes, const PictureSize& size, std::uint8_t* rgba, std::string& error) {
    Reading reading{bytes};
    if (Decode(reading, rgba, size)) return true;
    error = reading.message[0] ? reading.message : "the PNG decoder could not start";
    return false;
}

std::optional<std::string> EncodePngRgba(const std::uint8_t* rgba, int width, int height, std::string& error) {
    Writing writing;
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    if (!Encode(writing, rgba, width, height, rows.data())) {
        error = writing.message[0] ? writing.message : "the PNG encoder could not start";
        return std::nullopt;
    }
    return std::move(writing.bytes);
}

}  // namespace engine
