#pragma once
// WAV sounds as SDL reads them, for the clips' lengths (the mixer plays them itself).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct WavInfo {
    int frequency = 0, channels = 0;
    std::int64_t samples = 0;  // per channel
};

// nullopt, with the reason in `error`, when the bytes are no WAV SDL can decode.
std::optional<WavInfo> ReadWavInfo(const std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace engine
