#include "engine/audio/OggVorbisInfo.h"

#include <cstring>

namespace engine {

namespace {
constexpr std::size_t kPageHeader = 27;

std::uint64_t ReadLe(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// A page starting at `at`: its total size (header, segment table and body), or 0 if malformed.
std::size_t PageSize(const std::vector<std::uint8_t>& b, std::size_t at) {
    if (at + kPageHeader > b.size() || std::memcmp(&b[at], "OggS", 4) != 0 || b[at + 4] != 0) return 0;
    const std::size_t segments = b[at + 26];
    if (at + kPageHeader + segments > b.size()) return 0;
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += b[at + kPageHeader + i];
    const std::size_t size = kPageHeader + segments + body;
    return at + size <= b.size() ? size : 0;
}
}  // namespace

std::optional<OggVorbisInfo> ReadOggVorbisInfo(const std::vector<std::uint8_t>& b, std::string& error) {
    const std::size_t first = PageSize(b, 0);
    if (first == 0) {
        error = "the first Ogg page is damaged";
        return std::nullopt;
    }
    const std::uint32_t serial = static_cast<std::uint32_t>(ReadLe(&b[14], 4));
    const std::size_t body = kPageHeader + b[26];
    // Identification header: type 1, "vorbis", version (4), channels (1), rate (4).
    if (first < body + 16 || b[body] != 1 || std::memcmp(&b[body + 1], "vorbis", 6) != 0) {
        error = "the Ogg stream holds no Vorbis audio";
        return std::nullopt;
    }
    OggVorbisInfo info;
    info.channels = b[body + 11];
    info.frequency = static_cast<int>(ReadLe(&b[body + 12], 4));
    if (info.channels < 1 || info.frequency < 1) {
        error = "the Vorbis header gives no rate or channels";
        return std::nullopt;
    }
    // The last page of the stream tells how many sample frames came before its end.
    std::int64_t granule = -1;
    for (std::size_t at = 0; at < b.size();) {
        const std::size_t size = PageSize(b, at);
        if (size == 0) break;  // a cut-off tail: the length up to the last whole page
        const auto g = static_cast<std::int64_t>(ReadLe(&b[at + 6], 8));
        if (static_cast<std::uint32_t>(ReadLe(&b[at + 14], 4)) == serial && g >= 0) granule = g;
        at += size;
    }
    info.samples = granule > 0 ? granule : 0;
    return info;
}

}  // namespace engine
