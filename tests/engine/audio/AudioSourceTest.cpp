// Audio sources, clips and the mixer backend: one-shots, pause, loops, scene sources, clip lengths.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/audio_mixer/MixerAudioBackend.h"
#include "engine/backends/audio_recording/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "support/TestWorld.h"

namespace {

using engine::AudioClip;
using engine::AudioRecord;
using engine::AudioSource;

class AudioSourceTest : public ::testing::Test {
protected:
    // Casting to a reference throws when another backend is in use, so a test cannot go on without
    // its records.
    engine::RecordingAudioBackend& backend() {
        return dynamic_cast<engine::RecordingAudioBackend&>(tw.world().GetSystem<engine::AudioSystem>().backend());
    }
    AudioSource* MakeSource(const char* name = "speaker") { return tw.Create(name)->AddComponent<AudioSource>(); }

    // Members are built in this order and destroyed in reverse: the world exists before the clip
    // is made and outlives the fixture's hold on it.
    testing_support::TestWorld tw;
    // Half a second at 1 kHz: 30 frames of 1/60 s.
    std::shared_ptr<AudioClip> half = AudioClip::Create("half", 500, 1, 1000);
};

TEST_F(AudioSourceTest, OneShotsOverlapAtSourceVolumeTimesScaleAndMuteSilencesWithoutStopping) {
    AudioSource* s = MakeSource();
    s->volume(0.5f);
    s->PlayOneShot(half, 0.8f);
    tw.Step(10);
    s->PlayOneShot(half, 1.0f);

    const auto starts = backend().starts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].clip, "half");
    EXPECT_TRUE(starts[0].oneShot);
    // The source's 0.5 times the call's 0.8 gives 0.4; the second call, at scale 1, keeps 0.5.
    EXPECT_FLOAT_EQ(starts[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(starts[1].volume, 0.5f);
    EXPECT_EQ(starts[0].sourceId, s->GetInstanceID());
    EXPECT_EQ(backend().liveVoices(), 2u);

    s->mute(true);
    // Muting shows up as a volume change to 0 with no step in between, and the voices live on.
    EXPECT_FLOAT_EQ(backend().records().back().volume, 0.0f);
    EXPECT_EQ(backend().records().back().kind, AudioRecord::Kind::Volume);
    EXPECT_TRUE(s->isPlaying());

    // The first ends after its half second, the second ten frames later.
    tw.Step(21);
    // 31 frames have passed since the first start, one more than its 30, but only 21 since the
    // second.
    EXPECT_EQ(backend().liveVoices(), 1u);
    // Ten more frames bring the second voice to 31 as well.
    tw.Step(10);
    EXPECT_EQ(backend().liveVoices(), 0u);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayPauseUnPauseStopAndRealTimeClock) {
    AudioSource* s = MakeSource();
    s->clip(half);
    s->Play();
    engine::Time::timeScale(0);  // sound goes on in real time
    tw.Step(12);
    // 12 frames of 1/60 s make 0.2 s, though scaled time stands still.
    EXPECT_NEAR(s->time(), 0.2f, 1e-4);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // As many frames as the whole clip lasts: a pause that let the sound run on would reach its
    // end here.
    tw.Step(30);
    EXPECT_NEAR(s->time(), 0.2f, 1e-4);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    // Six more frames add 0.1 s to the 0.2 s held during the pause.
    tw.Step(6);
    EXPECT_NEAR(s->time(), 0.3f, 1e-4);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    // Stopping rewinds to the start, where pausing kept the position.
    EXPECT_EQ(s->time(), 0.0f);

    std::vector<AudioRecord::Kind> kinds;
    for (const auto& r : backend().records()) kinds.push_back(r.kind);
    using K = AudioRecord::Kind;
    // The whole list is compared, so an extra record, such as a second Start on resuming, fails
    // too.
    EXPECT_EQ(kinds, (std::vector<K>{K::Start, K::Pause, K::Resume, K::Stop}));
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingUntilLoopIsSwitchedOff) {
    AudioSource* s = MakeSource();
    s->clip(half);
    s->loop(true);
    s->Play();
    tw.Step(75);  // 1.25 s: the third round
    EXPECT_TRUE(s->isPlaying());
    // 1.25 s less two full rounds of 0.5 s leaves 0.25 s; the position is counted within the
    // round.
    EXPECT_NEAR(s->time(), 0.25f, 1e-4);
    s->loop(false);  // ends with the round it is in
    // This makes 89 frames in all. The third round ends at 1.5 s, which is frame 90, so the next
    // single step has to end the sound.
    tw.Step(14);
    EXPECT_TRUE(s->isPlaying());
    tw.Step(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, AppPauseHoldsEveryVoice) {
    AudioSource* s = MakeSource();
    s->clip(half);
    s->Play();
    tw.Step(6);
    tw.world().SetPaused(true);
    // Far longer than the clip: had the voice kept running, it would be over. The position must
    // stay at the 0.1 s reached in the first six frames.
    tw.Step(100);
    EXPECT_NEAR(s->time(), 0.1f, 1e-4);
    EXPECT_EQ(backend().records().back().kind, AudioRecord::Kind::Pause);
    tw.world().SetPaused(false);
    tw.Step(6);
    EXPECT_NEAR(s->time(), 0.2f, 1e-4);
    // Still one voice: the held one went on, and no second was started beside it.
    EXPECT_EQ(backend().liveVoices(), 1u);
}

TEST_F(AudioSourceTest, PlayClipAtPointRemovesItsObjectWhenTheClipEnds) {
    AudioSource::PlayClipAtPoint(half, {1, 2, 0}, 0.7f);
    // The reference turns false once the object is destroyed, so it can be tested after the
    // removal, when a plain pointer would dangle.
    engine::Ref<engine::GameObject> temp(engine::GameObject::Find("One shot audio"));
    ASSERT_TRUE(temp);
    const auto start = backend().starts().at(0);
    EXPECT_FLOAT_EQ(start.volume, 0.7f);
    EXPECT_EQ(start.position, engine::Vector3(1, 2, 0));

    // One frame short of the clip's 30, so the object must still be there; two more steps take it
    // past the end.
    tw.Step(29);
    EXPECT_TRUE(temp);
    tw.Step(2);
    EXPECT_FALSE(temp);
    EXPECT_EQ(backend().liveVoices(), 0u);

    AudioSource::PlayClipAtPoint(nullptr, {}, 1);  // nothing to play: gone at once
    tw.Step(1);
    EXPECT_EQ(engine::GameObject::Find("One shot audio"), nullptr);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsASceneSourceAndDisablingStopsIt) {
    // Nothing in this test calls `Play`: loading the scene alone has to start the source, with the
    // volume and loop setting from its fields.
    ASSERT_TRUE(tw.LoadSceneJson("s", R"({"objects": [{"name": "music", "components": [
        {"type": "engine.AudioSource", "fields": {"clip": "sounds/hit", "volume": 0.25, "loop": true}}]}]})"));
    auto* source = engine::GameObject::Find("music")->GetComponent<AudioSource>();
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(backend().starts().at(0).volume, 0.25f);
    EXPECT_TRUE(backend().starts().at(0).loop);
    source->enabled(false);
    // No step comes between, so switching the source off has to end its voice at once.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend().liveVoices(), 0u);
    source->PlayOneShot(source->clip());  // a switched-off source stays silent
    // The one start is still the scene's own; the refused one-shot leaves only a warning.
    EXPECT_EQ(backend().starts().size(), 1u);
    EXPECT_TRUE(tw.log().Contains("disabled audio source", engine::LogLevel::Warning));
}

TEST(AudioClipTest, LengthsOfWavAndOggStreamsAndBadBytes) {
    testing_support::TestWorld tw;
    auto hit = engine::Resources::Load<AudioClip>("sounds/hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->frequency(), 44100);
    EXPECT_EQ(hit->samples(), 5292);
    // 5292 samples at 44100 per second are 0.12 s.
    EXPECT_NEAR(hit->length(), 0.12f, 1e-6);

    // Two Ogg pages: the Vorbis identification header (stereo, 22050 Hz), then a page whose
    // granule position says 44100 sample frames.
    auto page = [](std::uint64_t granule, std::vector<std::uint8_t> body) {
        std::vector<std::uint8_t> p = {'O', 'g', 'g', 'S', 0, 0};
        // Lowest byte first: 44100 is 0xAC44, so it is written as 0x44, 0xAC and six zeros.
        for (int i = 0; i < 8; ++i) p.push_back(static_cast<std::uint8_t>(granule >> (8 * i)));
        // The body goes in as a single segment whose length takes one byte, so it has to stay
        // below 255 bytes. The checksum is left at zero, so the clip loads only if the reader does
        // not verify it.
        p.insert(p.end(), {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, static_cast<std::uint8_t>(body.size())});
        p.insert(p.end(), body.begin(), body.end());
        return p;
    };
    // 0x22, 0x56 is 0x5622 with the low byte first, the rate of 22050; the 2 before it is the
    // channel count.
    std::vector<std::uint8_t> ogg = page(0, {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x22, 0x56, 0, 0, 0, 0});
    const auto audio = page(44100, {0, 0, 0, 0});
    ogg.insert(ogg.end(), audio.begin(), audio.end());
    auto clip = AudioClip::FromBytes("tone", ogg);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->format(), AudioClip::Format::OggVorbis);
    EXPECT_EQ(clip->channels(), 2);
    // 44100 sample frames at 22050 per second give 2 s. The two channels do not halve it, since a
    // frame holds one sample of each.
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);

    // It starts like a WAV file but ends after seven bytes, before a format could be read.
    EXPECT_EQ(AudioClip::FromBytes("junk", {'R', 'I', 'F', 'F', 1, 2, 3}), nullptr);
    EXPECT_EQ(AudioClip::FromBytes("empty", {}), nullptr);
    EXPECT_TRUE(tw.log().Contains("junk", engine::LogLevel::Error));
}

// Sets an environment variable for one scope.
struct ScopedEnv {
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied, because `setenv` may invalidate the pointer from `getenv`. A
        // variable that was not set leaves `saved_` empty, so the destructor unsets it again
        // instead of leaving an empty value.
        if (const char* old = std::getenv(name)) saved_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
        else unsetenv(name_);
    }
    // Only the pointer is kept, so the name must outlive the object, as the literals used here do.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(MixerBackendTest, PlaysThroughADeviceOrFallsBackToRecording) {
    testing_support::TestWorld tw;
    auto& system = tw.world().GetSystem<engine::AudioSystem>();
    auto* s = tw.Create("speaker")->AddComponent<AudioSource>();
    auto hit = engine::Resources::Load<AudioClip>("sounds/hit");
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "dummy");  // a real device to the mixer, silent
        // Creating the backend and playing the first sound both happen while the variable is set,
        // so the device is opened under it either way.
        system.UseBackend(std::make_unique<engine::MixerAudioBackend>());
        s->PlayOneShot(hit);
        EXPECT_EQ(system.backend().name(), "SDL_mixer");
        // Ten frames are about 0.167 s, enough for the 0.12 s clip to end.
        tw.Step(10);
        EXPECT_FALSE(s->isPlaying());
    }
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        system.UseBackend(std::make_unique<engine::MixerAudioBackend>());
        s->PlayOneShot(hit);
    }
    // The world has swapped the backend by itself after the failed device.
    EXPECT_EQ(system.backend().name(), "recording");
    EXPECT_TRUE(tw.log().Contains("recorded instead", engine::LogLevel::Warning));
    // The sound that met the failure is not lost: with no step since, it is still playing on the
    // backend that took over.
    EXPECT_TRUE(s->isPlaying());
}

}  // namespace
