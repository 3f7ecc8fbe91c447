/*
 * Compares what a font file claims about itself with its real size, reading only a few header
 * bytes and the table directory. For a collection, the chosen face's offset is looked up first and
 * its header is read into the same buffer, so the table checks that follow serve both kinds of
 * file. An empty result means there is no objection here, which also covers files that cannot be
 * opened or have another signature.
 */
#include "engine/backends/shared/text/FontFileCheck.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {

namespace {
constexpr std::uint32_t kMaxTables = 512;

std::uint32_t Be(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

bool ReadAt(std::ifstream& in, std::uint64_t at, unsigned char* out, std::size_t n) {
    // A read past the end leaves the stream failed, and seekg does nothing on a failed stream, so
    // the state is cleared first.
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    return static_cast<bool>(in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n)));
}
}  // namespace

std::optional<std::string> FontFileRefusal(const std::string& path, int face) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    if (size > kMaxFontFileBytes)
        return std::to_string(size) + " bytes, more than the " + std::to_string(kMaxFontFileBytes >> 20) +
               " MB a font may be";
    std::ifstream in(path, std::ios::binary);
    unsigned char head[12];
    if (!in || !ReadAt(in, 0, head, sizeof head)) return std::nullopt;
    std::uint64_t directory = 0;
    if (std::memcmp(head, "ttcf", 4) == 0) {  // a collection: the face's own directory
        const std::uint32_t faces = Be(head + 8, 4);
        unsigned char offset[4];
        if (face < 0 || static_cast<std::uint32_t>(face) >= faces) return "it has no face " + std::to_string(face);
        // The offsets follow the 12 byte collection header, 4 bytes each: that of face 2 is at
        // byte 20.
        if (!ReadAt(in, 12 + 4ull * static_cast<std::uint32_t>(face), offset, 4)) return "its list of faces is cut off";
        directory = Be(offset, 4);
        if (directory + 12 > size || !ReadAt(in, directory, head, sizeof head)) return "its face lies past its end";
    }
    const std::uint32_t version = Be(head, 4);
    if (version != 0x00010000u && std::memcmp(head, "OTTO", 4) != 0 && std::memcmp(head, "true", 4) != 0)
        return std::nullopt;
    const std::uint32_t tables = Be(head + 4, 2);
    if (tables > kMaxTables) return std::to_string(tables) + " tables, more than a font has";
    std::vector<unsigned char> records(16ull * tables);
    if (!ReadAt(in, directory + 12, records.data(), records.size())) return "its table directory is cut off";
    for (std::uint32_t i = 0; i < tables; ++i) {
        const unsigned char* r = &records[16ull * i];
        // Held in 64 bits so that the sum below cannot wrap: 0xFFFFFFF0 + 0x20 gives 0x100000010,
        // which is still larger than the file.
        const std::uint64_t offset = Be(r + 8, 4), length = Be(r + 12, 4);
        if (offset + length > size)
            return "its table " + std::string(reinterpret_cast<const char*>(r), 4) + " (" + std::to_string(length) +
                   " bytes at " + std::to_string(offset) + ") runs past its end";
    }
    return std::nullopt;
}

}  // namespace engine
