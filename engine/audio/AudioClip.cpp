/*
 * Turns WAV or Ogg Vorbis bytes into a shared clip that keeps the encoded stream together with the
 * facts read from it. FromBytes, LoadFile and the delayed path of LoadWhenArrived all end in Read,
 * which picks a parser by the first four bytes; Create bypasses Read and writes a silent WAV
 * itself. A loader registered during static initialisation routes .wav and .ogg resources to
 * LoadWhenArrived.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/audio/OggVorbisInfo.h"
#include "engine/audio/SoundLimits.h"
#include "engine/backends/shared/WavFile.h"
#include "engine/core/Debug.h"
#include "engine/data/LateFiles.h"
#include "engine/data/Resources.h"
#include "engine/files/FileReader.h"

namespace engine {

namespace {
// Starts at 1, so no clip gets id 0; atomic, so clips constructed on different threads still get
// distinct ids.
std::atomic<std::uint64_t> g_nextClipId{1};

struct StreamInfo {
    int frequency = 0, channels = 0;
    std::int64_t samples = 0;
};

// The size test comes first, so a stream shorter than the magic, even an empty one, fails without
// memcmp reading past its end.
bool StartsWith(const std::vector<std::uint8_t>& bytes, const char* magic) {
    const std::size_t n = std::strlen(magic);
    return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

// Appends the low `bytes` bytes of value, least significant first, as WAV headers need: 44100
// (0xAC44) in 4 bytes becomes 44 AC 00 00.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Copies exactly four characters and no terminator, which is why "fmt " carries a trailing space.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

const bool kLoader = [] {
    Resources::RegisterLoader<AudioClip>(
        {".wav", ".ogg"}, [](const std::string& file, World&) { return AudioClip::LoadWhenArrived(file); });
    return true;
}();
}  // namespace

AudioClip::AudioClip() : id_(g_nextClipId++) {}

// Divides in double and narrows last, to keep precision on long clips: 66150 samples at 44100 Hz
// give 1.5. A clip still waiting for its bytes has frequency 0 and so gets 0 instead of a division
// by zero.
float AudioClip::length() const {
    return frequency_ > 0 ? static_cast<float>(static_cast<double>(samples_) / frequency_) : 0.0f;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
    // Built before name is moved from below.
    const std::string origin = "\"" + name + "\"";
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = std::move(name);
    return clip->Read(std::move(bytes), origin) ? clip : nullptr;
}

// Works in locals and assigns members only once info is set, so every failure returns before the
// clip is touched. The initial error text stands when neither magic matches; otherwise the parser
// or the length check replaces it.
bool AudioClip::Read(std::vector<std::uint8_t> bytes, const std::string& origin) {
    std::string error = "neither a WAV nor an Ogg Vorbis stream";
    std::optional<StreamInfo> info;
    Format format = Format::Wav;
    if (StartsWith(bytes, "RIFF")) {
        if (const auto wav = ReadWavInfo(bytes, error)) info = StreamInfo{wav->frequency, wav->channels, wav->samples};
    } else if (StartsWith(bytes, "OggS")) {
        format = Format::OggVorbis;
        if (const auto ogg = ReadOggVorbisInfo(bytes, error)) {
            // The mixer decodes the whole stream: its length must be one it can keep.
            const auto refusal =
                SoundLengthRefusal(static_cast<std::uint64_t>(ogg->samples), ogg->channels, ogg->frequency);
            if (refusal) error = *refusal;
            else info = StreamInfo{ogg->frequency, ogg->channels, ogg->samples};
        }
    }
    if (!info) {
        Debug::LogError("Audio clip " + origin + " cannot be read: " + error);
        return false;
    }
    format_ = format;
    frequency_ = info->frequency;
    channels_ = info->channels;
    samples_ = info->samples;
    encoded_ = std::move(bytes);
    return true;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path) {
    const FileText file = FileReader::Read(path, kMaxSoundFileBytes);
    if (!file.ok()) {
        Debug::LogError("Audio clip " + path + " cannot be opened (" + file.error + ")");
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = std::filesystem::path(path).stem().string();
    return clip->Read(std::vector<std::uint8_t>(file.text.begin(), file.text.end()), path) ? clip : nullptr;
}

// Callers get the very object that is filled later, so sources can hold it before its bytes exist.
// The callback keeps only a weak_ptr, so a pending file does not keep an unwanted clip alive, and
// its own copy of path, since the caller's string may be gone by then.
std::shared_ptr<AudioClip> AudioClip::LoadWhenArrived(const std::string& path) {
    if (!LateFiles::Pending(path)) return LoadFile(path);
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = std::filesystem::path(path).stem().string();
    LateFiles::WhenArrived(path, [path, weak = std::weak_ptr<AudioClip>(clip)] {
        const std::shared_ptr<AudioClip> waiting = weak.lock();
        if (!waiting) return;  // nobody kept it
        const FileText file = FileReader::Read(path, kMaxSoundFileBytes);
        // A fetch that failed leaves the clip silent; the page has said why.
        if (file.ok()) waiting->Read(std::vector<std::uint8_t>(file.text.begin(), file.text.end()), path);
    });
    return clip;
}

// Unusable arguments are replaced, not refused: negative samples become 0, channels below 1 become
// 1, a frequency below 1 becomes 44100.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::int64_t samples, int channels, int frequency) {
    if (samples < 0) samples = 0;
    if (channels < 1) channels = 1;
    if (frequency < 1) frequency = 44100;
    const std::uint64_t dataBytes = static_cast<std::uint64_t>(samples) * static_cast<std::uint64_t>(channels) * 2;
    // WAV sizes are 32-bit fields. This limit leaves 255 spare bytes, so 36 + dataBytes below
    // still fits.
    if (dataBytes > 0xFFFFFF00u) {
        Debug::LogError("Audio clip \"" + name + "\" is too long to create");
        return nullptr;
    }
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + dataBytes);
    PutTag(wav, "RIFF");
    // The RIFF size counts what follows its own field: the 44 header bytes less the first 8, plus
    // the data.
    PutLe(wav, static_cast<std::uint32_t>(36 + dataBytes), 4);
    PutTag(wav, "WAVE");
    PutTag(wav, "fmt ");
    PutLe(wav, 16, 4);
    PutLe(wav, 1, 2);  // PCM
    PutLe(wav, static_cast<std::uint32_t>(channels), 2);
    PutLe(wav, static_cast<std::uint32_t>(frequency), 4);
    PutLe(wav, static_cast<std::uint32_t>(frequency * channels * 2), 4);
    PutLe(wav, static_cast<std::uint32_t>(channels * 2), 2);
    PutLe(wav, 16, 2);
    PutTag(wav, "data");
    PutLe(wav, static_cast<std::uint32_t>(dataBytes), 4);
    // Zero is silence in signed 16-bit PCM. The header's 44 bytes are already written, so this
    // only appends the samples.
    wav.resize(44 + dataBytes, 0);
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = std::move(name);
    clip->format_ = Format::Wav;
    clip->frequency_ = frequency;
    clip->channels_ = channels;
    clip->samples_ = samples;
    // The header alone makes encoded_ non-empty, so even a clip of 0 samples is ready().
    clip->encoded_ = std::move(wav);
    return clip;
}

}  // namespace engine
