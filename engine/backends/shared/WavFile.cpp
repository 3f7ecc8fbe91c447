#include "engine/backends/shared/WavFile.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/SoundLimits.h"

namespace engine {

namespace {
constexpr std::uint16_t kMsAdpcm = 2, kImaAdpcm = 0x11, kExtensible = 0xFFFE;

std::uint32_t Le(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// What the header claims, read from the chunks before SDL decodes anything. The data chunk
// counts only as far as the file goes: a claimed size past its end decodes nothing.
struct WavHeader {
    std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0, samplesPerBlock = 0;
    std::uint32_t frequency = 0;
    std::uint64_t dataBytes = 0;
    bool hasFormat = false, hasData = false;

    std::uint64_t Frames() const {
        if (format == kMsAdpcm || format == kImaAdpcm) {
            const std::uint64_t block = std::max<std::uint16_t>(blockAlign, 1);
            // Without the count in the header, a block holds at most two samples a byte.
            const std::uint64_t perBlock = samplesPerBlock ? samplesPerBlock : block * 2 + 2;
            return (dataBytes + block - 1) / block * perBlock;
        }
        const std::uint64_t frame = blockAlign ? blockAlign : std::max(1, channels * ((bits + 7) / 8));
        return dataBytes / frame;
    }
};

WavHeader ReadHeader(const std::vector<std::uint8_t>& b) {
    WavHeader h;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(&b[8], "WAVE", 4) != 0) return h;
    for (std::size_t at = 12; at + 8 <= b.size() && !h.hasData;) {
        const std::uint64_t size = Le(&b[at + 4], 4);
        const std::uint8_t* body = &b[at + 8];
        const std::uint64_t present = std::min<std::uint64_t>(size, b.size() - at - 8);
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && present >= 16) {
            h.hasFormat = true;
            h.format = static_cast<std::uint16_t>(Le(body, 2));
            h.channels = static_cast<std::uint16_t>(Le(body + 2, 2));
            h.frequency = Le(body + 4, 4);
            h.blockAlign = static_cast<std::uint16_t>(Le(body + 12, 2));
            h.bits = static_cast<std::uint16_t>(Le(body + 14, 2));
            if (present >= 20) h.samplesPerBlock = static_cast<std::uint16_t>(Le(body + 18, 2));
            if (h.format == kExtensible && present >= 26) h.format = static_cast<std::uint16_t>(Le(body + 24, 2));
        } else if (std::memcmp(&b[at], "data", 4) == 0) {
            h.hasData = true;
            h.dataBytes = present;
        }
        at += 8 + size + (size & 1);
    }
    return h;
}
}  // namespace

// SDL decodes every PCM and ADPCM flavour of WAV; the decoded bytes give the length. Its header
// is checked first, so that SDL never decodes a sound too long to keep.
std::optional<WavInfo> ReadWavInfo(const std::vector<std::uint8_t>& bytes, std::string& error) {
    if (const WavHeader header = ReadHeader(bytes); header.hasFormat && header.hasData)
        if (auto refusal = SoundLengthRefusal(header.Frames(), header.channels, static_cast<int>(header.frequency))) {
            error = *refusal;
            return std::nullopt;
        }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &length)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_FreeWAV(buffer);
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(wav.format) / 8) * wav.channels;
    if (frameBytes <= 0 || wav.freq <= 0) {
        error = "no samples";
        return std::nullopt;
    }
    return WavInfo{wav.freq, wav.channels, static_cast<std::int64_t>(length / frameBytes)};
}

}  // namespace engine
