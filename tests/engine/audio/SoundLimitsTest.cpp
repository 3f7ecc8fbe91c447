// Sounds too long to keep: refused from their header or file size, before decoding, file named.
#include "engine/audio/SoundLimits.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "support/TestWorld.h"

namespace {

using engine::AudioClip;
using Bytes = std::vector<std::uint8_t>;

// Writes the low `bytes` bytes of `value`, lowest first, as WAV and Ogg store numbers: 44100 in 4
// bytes becomes 0x44, 0xAC, 0, 0. Higher bytes are dropped.
void Put(Bytes& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
// Copies exactly four characters, so `tag` needs at least four; the terminating zero stays out.
void Tag(Bytes& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// A WAV file whose data chunk claims `claimed` bytes and holds `held`.
Bytes Wav(int format, int channels, int rate, int bits, int blockAlign, std::uint32_t claimed, std::uint32_t held,
          int samplesPerBlock = 0) {
    // Built first because its size, 16 bytes or 20 with the extra fields, is written ahead of it.
    Bytes fmt;
    Put(fmt, format, 2);
    Put(fmt, channels, 2);
    Put(fmt, rate, 4);
    // Bytes per second, widened before multiplying so that the product cannot overflow an int.
    Put(fmt, static_cast<std::uint64_t>(rate) * blockAlign, 4);
    Put(fmt, blockAlign, 2);
    Put(fmt, bits, 2);
    if (samplesPerBlock) {
        Put(fmt, 2, 2);
        Put(fmt, samplesPerBlock, 2);
    }
    Bytes w;
    Tag(w, "RIFF");
    // The size counts all that follows it, by the claim and not by what is held: 4 + 8 + 16 + 8 +
    // 8820 = 8856 for the short sound.
    Put(w, 4 + 8 + fmt.size() + 8 + claimed, 4);
    Tag(w, "WAVE");
    Tag(w, "fmt ");
    Put(w, fmt.size(), 4);
    w.insert(w.end(), fmt.begin(), fmt.end());
    Tag(w, "data");
    Put(w, claimed, 4);
    // Only `held` zero bytes follow, so a header can promise far more than the file has.
    w.resize(w.size() + held, 0);
    return w;
}

// The Vorbis identification page and one page whose granule position gives the length.
Bytes Ogg(int channels, int rate, std::uint64_t frames) {
    auto page = [](std::uint64_t granule, Bytes body) {
        Bytes p = {'O', 'g', 'g', 'S', 0, 0};
        Put(p, granule, 8);
        p.insert(p.end(), {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, static_cast<std::uint8_t>(body.size())});
        p.insert(p.end(), body.begin(), body.end());
        return p;
    };
    Bytes id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, static_cast<std::uint8_t>(channels)};
    Put(id, rate, 4);
    Put(id, 0, 2);
    // The header page carries no sound, so its granule position is 0; the second page's position
    // alone sets the length.
    Bytes ogg = page(0, id);
    const Bytes audio = page(frames, {0, 0, 0, 0});
    ogg.insert(ogg.end(), audio.begin(), audio.end());
    return ogg;
}

TEST(SoundLimits, ALengthPastTheCapIsRefusedFromTheHeaderWithTheFileNamed) {
    testing_support::TestWorld tw;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("wibblo_sounds_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    struct Case {
        const char* what;
        const char* file;
        Bytes bytes;
        bool kept;
    };
    // The cut file claims over 13 hours but holds 0.1 s, so what is held must count. The ADPCM one
    // has 3600 / 36 = 100 blocks of 65000 samples, 65000 s at 100 Hz, while its bytes per second
    // would suggest a single second: the length has to come from the blocks.
    const Case cases[] = {
        {"a short PCM sound", "short.wav", Wav(1, 1, 44100, 16, 2, 8820, 8820), true},
        {"a data chunk claiming more than the file holds", "cut.wav", Wav(1, 1, 44100, 16, 2, 0xFFFFFF00u, 8820), true},
        {"a few bytes at 8 Hz: 1000 s", "slow.wav", Wav(1, 1, 8, 8, 1, 8000, 8000), false},
        {"ADPCM blocks claiming an hour", "adpcm.wav", Wav(0x11, 1, 100, 4, 36, 36 * 100, 36 * 100, 65000), false},
        {"a stereo Ogg stream of two seconds", "short.ogg", Ogg(2, 22050, 44100), true},
        {"an Ogg stream whose last page claims a day", "day.ogg", Ogg(2, 44100, 44100ull * 86400), false},
    };
    for (const Case& c : cases) {
        const std::string path = (dir / c.file).string();
        // The unnamed stream is destroyed at the end of this statement, so the file is complete
        // before `LoadFile` opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        // Cleared for each case, so a message found below comes from this file's load.
        tw.log().Clear();
        const auto clip = AudioClip::LoadFile(path);
        EXPECT_EQ(clip != nullptr, c.kept) << c.what;
        if (!c.kept) {
            EXPECT_TRUE(tw.log().Contains("Audio clip " + path + " cannot be read: it claims")) << c.what;
        }
    }

    // A file past the size cap is not even read.
    const std::string big = (dir / "big.ogg").string();
    std::ofstream{big};
    // `resize_file` needs an existing file, hence the empty one made just before; one byte past
    // the cap is the smallest size to be refused.
    std::filesystem::resize_file(big, engine::kMaxSoundFileBytes + 1);
    EXPECT_EQ(AudioClip::LoadFile(big), nullptr);
    // The wording differs from the "it claims" message above, which shows that the size stopped it
    // and not the header.
    EXPECT_TRUE(tw.log().Contains("Audio clip " + big + " cannot be opened"));
    // The checks above are all EXPECTs, so a failed one still gets here and the folder is removed.
    std::filesystem::remove_all(dir);
}

}  // namespace
