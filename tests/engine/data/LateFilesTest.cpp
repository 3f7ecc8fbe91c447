// Sounds whose files arrive after start-up: found while on their way, silent until they land.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/audio_mixer/MixerAudioBackend.h"
#include "engine/data/LateFiles.h"
#include "engine/data/Resources.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::LateFiles;

class LateFilesTest : public ::testing::Test {
protected:
    LateFilesTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // a real device to the mixer, silent
        fs::create_directories(assets / "sounds");
        LateFiles::Expect(hitFile);
    }
    ~LateFilesTest() override {
        LateFiles::Reset();
        fs::remove_all(assets);
    }
    testing_support::TestWorldOptions Options() {
        testing_support::TestWorldOptions o;
        o.assetsDir = assets.string();
        return o;
    }
    // The fetch lands: the bytes where the game reads them, then the news.
    void Land() {
        fs::copy_file(fs::path(WIBBLO_ASSETS_DIR) / "sounds/hit.wav", hitFile);
        LateFiles::Arrived(hitFile);
    }

    fs::path assets = fs::temp_directory_path() / ("wibblo-late-" + std::to_string(::getpid()));
    std::string hitFile = (assets / "sounds/hit.wav").string();
    testing_support::TestWorld tw{Options()};
};

TEST_F(LateFilesTest, AClipOnItsWayPlaysNothingThenFillsInWhereItIsHeld) {
    auto& audio = tw.world().GetSystem<engine::AudioSystem>();
    audio.UseBackend(std::make_unique<engine::MixerAudioBackend>());
    ASSERT_EQ(audio.backend().name(), "SDL_mixer");
    auto* source = tw.Create("speaker")->AddComponent<engine::AudioSource>();

    const auto hit = engine::Resources::Load<AudioClip>("sounds/hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_FALSE(hit->ready());
    source->PlayOneShot(hit);
    EXPECT_EQ(Mix_Playing(-1), 0);
    tw.Step();
    EXPECT_FALSE(source->isPlaying());  // nothing, for no time

    Land();
    EXPECT_TRUE(hit->ready());
    EXPECT_GT(hit->length(), 0.05f);
    EXPECT_EQ(engine::Resources::Load<AudioClip>("sounds/hit"), hit);
    // The mixer did not keep the empty clip as one it cannot decode: the same clip now plays.
    source->PlayOneShot(hit);
    tw.Step();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_FALSE(tw.log().Contains("hit", engine::LogLevel::Error));
    EXPECT_FALSE(tw.log().Contains("hit", engine::LogLevel::Warning));
}

TEST_F(LateFilesTest, AFetchThatFailedLeavesTheClipSilentAndOtherPathsUnknown) {
    const auto hit = engine::Resources::Load<AudioClip>("sounds/hit");
    ASSERT_NE(hit, nullptr);
    LateFiles::Arrived(hitFile);  // nothing was written
    EXPECT_FALSE(hit->ready());
    EXPECT_FALSE(LateFiles::Pending(hitFile));
    // Only an expected file counts as on its way.
    EXPECT_EQ(engine::Resources::Load<AudioClip>("sounds/fail"), nullptr);
    EXPECT_TRUE(tw.log().Contains("Resource not found: sounds/fail", engine::LogLevel::Error));
}

TEST_F(LateFilesTest, AClipNobodyHoldsIsNotFilledAndWaitersOfALandedFileRunAtOnce) {
    { engine::Resources::Load<AudioClip>("sounds/hit"); }
    tw.world().resources().assets.clear();  // the clip is gone before its bytes
    Land();
    int called = 0;
    LateFiles::WhenArrived(hitFile, [&] { ++called; });
    EXPECT_EQ(called, 1);
    const auto hit = engine::Resources::Load<AudioClip>("sounds/hit");  // now read as any file
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->ready());
}

}  // namespace
