/*
 * Packs bytes into a zlib stream in one call and unpacks them chunk by chunk, handing back a
 * result only when the whole stream was sound.
 */
#include "engine/data/Compression.h"

#include <zlib.h>

namespace engine {

std::string Deflate(std::string_view bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    // compress2 overwrites size with the real length, which the resize below needs. Even empty
    // input makes a non-empty stream, so an empty result means failure.
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

std::optional<std::string> Inflate(std::string_view stream, std::size_t maxBytes) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    std::string out;
    char chunk[16384];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    z.avail_in = static_cast<uInt>(stream.size());
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        const std::size_t made = sizeof chunk - z.avail_out;
        // Checked before appending, so out never exceeds the limit: with maxBytes 20000, a first
        // chunk of 16384 fits and a second of 5000 is refused.
        if (out.size() + made > maxBytes) status = Z_BUF_ERROR;
        else out.append(chunk, made);
        // No progress with input left, or input ended before the stream did:
        // truncated.
        if (status == Z_BUF_ERROR || (status == Z_OK && z.avail_in == 0 && made == 0)) break;
    }
    const bool whole = status == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    if (!whole) return std::nullopt;
    return out;
}

}  // namespace engine
