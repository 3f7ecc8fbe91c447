/*
 * Turns a header's frame count, channels and rate into a play time and a decoded size, and refuses
 * a sound that passes either limit.
 */
#include "engine/audio/SoundLimits.h"

#include <cstdio>

namespace engine {

std::optional<std::string> SoundLengthRefusal(std::uint64_t frames, int channels, int frequency) {
    if (channels < 1 || frequency < 1) return "it gives no rate or channels";
    const double seconds = static_cast<double>(frames) / frequency;
    // Two bytes a sample: 44100 Hz stereo meets the 64 MB limit after about 380 s, well before ten
    // minutes.
    const double bytes = static_cast<double>(frames) * channels * 2;
    if (seconds <= kMaxSoundSeconds && bytes <= static_cast<double>(kMaxSoundBytes)) return std::nullopt;
    char text[160];
    std::snprintf(text, sizeof text, "it claims %.0f s, %.0f MB decoded (at most %.0f s and %llu MB)", seconds,
                  bytes / (1 << 20), kMaxSoundSeconds, static_cast<unsigned long long>(kMaxSoundBytes >> 20));
    return std::string(text);
}

}  // namespace engine
