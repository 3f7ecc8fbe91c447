#pragma once
// A sound, shared between the sources that play it: the encoded file (WAV or Ogg Vorbis) for
// backends that decode it themselves, and its length, read from the stream when loaded.
// Resources::Load<AudioClip>("sounds/hit") finds sounds/hit.wav or sounds/hit.ogg. A file still
// on its way (LateFiles) gives an empty clip at once, filled in when the bytes land: played
// before then, it plays nothing, for no time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    enum class Format { Wav, OggVorbis };

    std::string name;
    Format format() const { return format_; }
    float length() const;                         // seconds
    int frequency() const { return frequency_; }  // sample frames a second
    int channels() const { return channels_; }
    std::int64_t samples() const { return samples_; }  // sample frames, per channel
    const std::vector<std::uint8_t>& encoded() const { return encoded_; }
    // Distinguishes clips for backends that cache what they decoded.
    std::uint64_t id() const { return id_; }
    // False while the clip waits for its bytes (and for good if they never came readable).
    bool ready() const { return !encoded_.empty(); }

    // nullptr with a log line when the bytes are no readable WAV or Ogg Vorbis stream, or one
    // longer than SoundLimits.h allows (read from its header, before decoding).
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<std::uint8_t> bytes);
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path);
    // LoadFile, or for a file not yet arrived an empty clip that reads it once it has.
    static std::shared_ptr<AudioClip> LoadWhenArrived(const std::string& path);
    // Silence of the given length (16-bit WAV), for tests and generated sounds.
    static std::shared_ptr<AudioClip> Create(std::string name, std::int64_t samples, int channels, int frequency);

private:
    AudioClip();
    // The stream's facts and bytes; false (clip unchanged) with a log line naming `origin` (its
    // file, or its name in quotes) when unreadable or longer than SoundLimits.h allows.
    bool Read(std::vector<std::uint8_t> bytes, const std::string& origin);
    Format format_ = Format::Wav;
    int frequency_ = 0;
    int channels_ = 0;
    std::int64_t samples_ = 0;
    std::vector<std::uint8_t> encoded_;
    std::uint64_t id_;
};

}  // namespace engine
