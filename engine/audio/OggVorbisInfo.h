#pragma once
// The format and length of an Ogg Vorbis stream, read from its pages without decoding it: the
// identification header gives rate and channels, the last page's granule position the length.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct OggVorbisInfo {
    int frequency = 0;
    int channels = 0;
    std::int64_t samples = 0;  // sample frames
};

std::optional<OggVorbisInfo> ReadOggVorbisInfo(const std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace engine
