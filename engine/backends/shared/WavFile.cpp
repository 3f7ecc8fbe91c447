#include "engine/backends/shared/WavFile.h"

#include <SDL2/SDL.h>

namespace engine {

// SDL decodes every PCM and ADPCM flavour of WAV; the decoded bytes give the length.
std::optional<WavInfo> ReadWavInfo(const std::vector<std::uint8_t>& bytes, std::string& error) {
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
