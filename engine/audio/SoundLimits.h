#pragma once
// How long a sound may be, read from its header before anything is decoded: the mixer decodes a
// clip whole, so a small file that claims hours of sound must fail at once, not after gigabytes.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

inline constexpr double kMaxSoundSeconds = 10 * 60;
inline constexpr std::uint64_t kMaxSoundBytes = 64ull << 20;  // decoded, 16-bit samples
// The encoded file read at most: bounds what an Ogg stream can decode to whatever its header says.
inline constexpr std::size_t kMaxSoundFileBytes = 16u << 20;

// Why a sound of that many sample frames (per channel) is not decoded, or nothing when it may be.
std::optional<std::string> SoundLengthRefusal(std::uint64_t frames, int channels, int frequency);

}  // namespace engine
