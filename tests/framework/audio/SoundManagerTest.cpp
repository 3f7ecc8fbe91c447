// SoundManager: stored settings, the widgets bound to them, music by loop or sequence, effects.
#include "framework/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/audio_recording/RecordingAudioBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/PlaySoundOnClick.h"
#include "framework/audio/SoundManagerUI.h"
#include "framework/core/Helper.h"
#include "framework/core/Veyra.h"
#include "support/TestWorld.h"

namespace VeyraEngine {
namespace {

using engine::PlayerPrefs;

// Checks SoundManager through its static calls against a test world whose audio backend records
// what was started. Settings live in PlayerPrefs, so tests write the keys directly to set up a
// state and read them to see what was stored. The tests follow a setting from the store to the
// audio source and the widgets, and back again when a widget changes. Music is covered in loop and
// in sequence mode, the latter by running the world's clock past the ends of short clips.
class SoundManagerTest : public ::testing::Test {
protected:
    // The index is static and would otherwise carry over from the test before.
    SoundManagerTest() { SoundManager::CurrentMusicIndex = 0; }

    // A clip of `seconds` (silence).
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 1) {
        // At 1000 samples a second on one channel, 0.25 s becomes 250 samples. The cast drops any
        // fraction of a sample.
        return engine::AudioClip::Create(name, static_cast<std::int64_t>(seconds * 1000), 1, 1000);
    }

    // A manager whose scene-set fields are in place before it wakes, as a scene would set them.
    SoundManager* Make(std::vector<std::shared_ptr<engine::AudioClip>> tracks, bool loop, bool playOnAwake = false) {
        engine::GameObject* go = world.Create("Sound");
        // On an inactive object the component does not wake when it is added. Waking it early
        // would have it read the fields before the tracks and flags are set.
        go->SetActive(false);
        auto* manager = go->AddComponent<SoundManager>();
        manager->musics = std::move(tracks);
        manager->isLoop = loop;
        manager->isPlayingOnAwake = playOnAwake;
        go->SetActive(true);
        return manager;
    }

    engine::RecordingAudioBackend& Audio() {
        // Casting to a reference throws if the world runs another backend, so a wrong setup fails
        // at once.
        return dynamic_cast<engine::RecordingAudioBackend&>(world.world().GetSystem<engine::AudioSystem>().backend());
    }
    // Gives a name even when there is no current clip, so a failed comparison stays readable and
    // no null is followed.
    std::string Playing() {
        const auto clip = SoundManager::CurrentMusic();
        return clip ? clip->name : "nothing";
    }

    testing_support::TestWorld world;
};

TEST_F(SoundManagerTest, SettingsDefaultPersistAndGoBackToTheirDefaultsAtQuit) {
    SoundManager* manager = Make({Clip("a")}, true);
    EXPECT_EQ(SoundManager::MusicVolume(), 0.5f);
    EXPECT_EQ(SoundManager::EffectVolume(), 0.5f);
    ASSERT_NE(manager->musicSource(), nullptr);
    EXPECT_EQ(manager->musicSource()->gameObject().name(), "Music Audio Source");
    EXPECT_EQ(manager->effectSource()->gameObject().name(), "Effect Audio Source");
    EXPECT_FALSE(manager->musicSource()->playOnAwake());

    // A scene change through the facade takes both sources; a volume set meanwhile is only stored.
    Veyra::onSceneChanged.Invoke();
    world.Step();
    // The manager itself lives on after the scene change, so the same pointer can be asked for its
    // sources.
    EXPECT_EQ(manager->musicSource(), nullptr);
    EXPECT_EQ(manager->effectSource(), nullptr);
    SoundManager::MusicVolume(0.2f);
    SoundManager::EffectVolume(0.3f);
    EXPECT_EQ(PlayerPrefs::GetFloat("___MUSIC_VOLUME___"), 0.2f);
    // Playing has to make the missing source again and give it the stored volume of 0.2, not the
    // default of 0.5.
    SoundManager::PlayMusic();
    ASSERT_NE(manager->musicSource(), nullptr);
    EXPECT_EQ(manager->musicSource()->volume(), 0.2f);
    EXPECT_TRUE(SoundManager::IsPlayingMusic());

    // Music switched off through a settings screen, then the app quits.
    auto* toggles = world.Create("Settings");
    auto* musicToggle = toggles->AddComponent<engine::Toggle>();
    auto* effectToggle = world.Create("Effects")->AddComponent<engine::Toggle>();
    // Null stands for a widget the screen does not have. Here both sliders are left out.
    SoundManager::AddListeners(musicToggle, nullptr, effectToggle, nullptr);
    // The toggle's handler does two things, checked below: it stores the setting as 0 and stops
    // the music that is playing.
    musicToggle->isOn(false);
    effectToggle->isOn(false);
    EXPECT_EQ(PlayerPrefs::GetInt("___MUSIC_ON___"), 0);
    EXPECT_FALSE(SoundManager::IsPlayingMusic());
    // A value that differs from the default, so a reset at quit would be noticed.
    PlayerPrefs::SetInt("___CURRENT_MUSIC___", 2);
    // Quitting puts the two switches and the two volumes back to 1 and 0.5 in the store, whatever
    // was set during the run.
    world.world().Quit();
    EXPECT_EQ(PlayerPrefs::GetInt("___MUSIC_ON___"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("___EFFECT_ON___"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("___MUSIC_VOLUME___"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("___EFFECT_VOLUME___"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("___CURRENT_MUSIC___"), 2) << "the track is not reset";
}

TEST_F(SoundManagerTest, WidgetsShowTheSettingsBeforeTheirHandlersAreAdded) {
    // Written before the manager exists, as if left by an earlier run.
    PlayerPrefs::SetInt("___MUSIC_ON___", 0);
    PlayerPrefs::SetFloat("___EFFECT_VOLUME___", 0.25f);
    Make({Clip("a")}, true);
    auto* musicToggle = world.Create("Music")->AddComponent<engine::Toggle>();
    auto* effectToggle = world.Create("Effects")->AddComponent<engine::Toggle>();
    auto* musicSlider = world.Create("MusicVolume")->AddComponent<engine::Slider>();
    auto* effectSlider = world.Create("EffectVolume")->AddComponent<engine::Slider>();
    // Has to show the stored values first and add the handlers second. The music toggle starts on
    // and is switched off here, so the other order would already call its handler.
    SoundManager::AddListeners(musicToggle, musicSlider, effectToggle, effectSlider);
    EXPECT_FALSE(musicToggle->isOn());
    EXPECT_TRUE(effectToggle->isOn());
    EXPECT_EQ(musicSlider->value(), 0.5f);
    EXPECT_EQ(effectSlider->value(), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("___MUSIC_ON___"), 0) << "showing the values called no handler";
    EXPECT_FALSE(SoundManager::IsPlayingMusic());

    // This time the change comes after binding, so the handler runs and starts the music, although
    // the manager was not told to play on waking.
    musicToggle->isOn(true);
    EXPECT_TRUE(SoundManager::IsPlayingMusic());
    musicSlider->value(0.75f);
    EXPECT_EQ(SoundManager::MusicVolume(), 0.75f);

    // The settings screen's own component binds the sliders the same way.
    engine::GameObject* screen = world.Create("Screen");
    // Held inactive until the slider is assigned, since the component binds its widgets when it
    // wakes.
    screen->SetActive(false);
    auto* ui = screen->AddComponent<SoundManagerUI>();
    auto* slider = world.Create("Slider")->AddComponent<engine::Slider>();
    ui->effectSlider = slider;
    screen->SetActive(true);
    EXPECT_EQ(slider->value(), 0.25f);
    slider->value(0.1f);
    EXPECT_EQ(SoundManager::EffectVolume(), 0.1f);
}

TEST_F(SoundManagerTest, LoopModePlaysTheStoredTrackOnRepeatAndTheFirstForABadIndex) {
    struct Case {
        int stored;
        const char* expected;
    };
    // With three tracks the valid indices are 0 to 2. 1 picks the second track, while 5 and -1 lie
    // outside on either side and fall back to the first.
    for (const Case c : {Case{1, "b"}, Case{5, "a"}, Case{-1, "a"}}) {
        PlayerPrefs::SetInt("___CURRENT_MUSIC___", c.stored);
        Make({Clip("a"), Clip("b"), Clip("c")}, true, true);
        EXPECT_EQ(Playing(), c.expected) << "stored " << c.stored;
        EXPECT_TRUE(SoundManager::Instance()->musicSource()->loop());
        // Removes the manager at once, so the next round's manager does not meet one that is still
        // in place.
        engine::DestroyImmediate(&SoundManager::Instance()->gameObject());
    }
}

TEST_F(SoundManagerTest, SequenceModePlaysTheTracksInTurnAndWrapsAround) {
    Make({Clip("a", 0.5f), Clip("b", 0.25f)}, false);
    SoundManager::PlayMusic();
    // a plays for 0.5 s from 0, then b for 0.25 s, then a again, and so on.
    EXPECT_EQ(Playing(), "a");
    // At 0.6 s the first track, 0.5 s long, is over and the second runs from 0.5 to 0.75 s.
    world.RunFor(0.6);
    EXPECT_EQ(Playing(), "b");
    // At 0.9 s the sequence has wrapped round: the first track runs again from 0.75 to 1.25 s.
    world.RunFor(0.3);
    EXPECT_EQ(Playing(), "a");
    EXPECT_EQ(SoundManager::CurrentMusicIndex, 0);

    // Music off during the second track: the source stops at once; at the end of the wait the
    // task stores the next index, not wrapped, and ends.
    world.RunFor(0.5);
    // The clock is at 1.4 s, inside the second track's turn from 1.25 to 1.5 s. The steps below
    // depend on that, so the test stops here if it does not hold.
    ASSERT_EQ(Playing(), "b");
    auto* toggle = world.Create("Music")->AddComponent<engine::Toggle>();
    SoundManager::AddListeners(toggle, nullptr, nullptr, nullptr);
    toggle->isOn(false);
    EXPECT_FALSE(SoundManager::IsPlayingMusic());
    world.RunFor(0.2);
    // The index went from 1 to 2, although two tracks end at index 1. The fallback of -5 tells a
    // key that was never written from a stored value.
    EXPECT_EQ(PlayerPrefs::GetInt("___CURRENT_MUSIC___", -5), 2);
    // Longer than both tracks together, so a task that was still running would have started one by
    // now.
    world.RunFor(1);
    EXPECT_FALSE(SoundManager::IsPlayingMusic());
}

TEST_F(SoundManagerTest, WithoutTracksTheMusicOperationsDoNothing) {
    // Asked to play on waking as well, so the empty list is met at start-up and in the calls
    // below.
    SoundManager* manager = Make({}, true, true);
    SoundManager::PlayMusic(0);
    SoundManager::ShuffleMusics();
    SoundManager::StopMusic();
    EXPECT_EQ(SoundManager::MusicCount(), 0);
    EXPECT_FALSE(SoundManager::IsPlayingMusic());
    EXPECT_TRUE(Audio().starts().empty());
    // Tracks can join a manager that is already awake, and the one added here is the first that
    // can be played.
    SoundManager::AddMusic(Clip("late"));
    SoundManager::PlayMusic();
    EXPECT_EQ(Playing(), "late");
    // The app goes to the background and comes back.
    world.world().SetPaused(true);
    // Pausing the world silences the source, and resuming brings the music back without another
    // call to PlayMusic.
    EXPECT_FALSE(manager->musicSource()->isPlaying());
    world.world().SetPaused(false);
    EXPECT_TRUE(manager->musicSource()->isPlaying());
}

TEST_F(SoundManagerTest, TheHelpersSoundButtonMakesTheManagerWhenThereIsNone) {
    ASSERT_TRUE(SoundManager::IsMissingInScene());
    // No manager was made in this test, so the helper has to create one before it can play the
    // clip.
    world.Create("Buttons")->AddComponent<Helper>()->PlaySound(Clip("click"));
    EXPECT_FALSE(SoundManager::IsMissingInScene());
    const std::vector<engine::AudioRecord> starts = Audio().starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].sourceName, "Effect Audio Source");
    EXPECT_TRUE(starts[0].oneShot);
}

TEST_F(SoundManagerTest, EffectsPlayAtTheirVolumeOrAtFullVolumeAtAPoint) {
    Make({}, true);
    const auto hit = Clip("hit");
    SoundManager::EffectVolume(0.2f);
    SoundManager::PlayEffect(hit);
    // The overload with a position plays at that point and at full volume, so the 0.2 set above
    // does not apply to it.
    SoundManager::PlayEffect(hit, engine::Vector3{1, 2, 0});
    // The framework's button helper plays through the manager too.
    world.Create("Buttons")->AddComponent<Helper>()->PlaySound(hit);
    // A copy of the records, so clearing the backend further down does not empty it.
    std::vector<engine::AudioRecord> starts = Audio().starts();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0].sourceName, "Effect Audio Source");
    EXPECT_FLOAT_EQ(starts[0].volume, 0.2f);
    EXPECT_TRUE(starts[0].oneShot);
    EXPECT_EQ(starts[1].volume, 1.0f);
    EXPECT_EQ(starts[1].position.x, 1.0f);
    EXPECT_FLOAT_EQ(starts[2].volume, 0.2f);

    PlayerPrefs::SetInt("___EFFECT_ON___", 0);
    // Drops the three earlier starts, so the list stays empty only if both calls below are silent.
    Audio().Clear();
    SoundManager::PlayEffect(hit);
    SoundManager::PlayEffect(hit, engine::Vector3{});
    EXPECT_TRUE(Audio().starts().empty());

    // A click sound ignores the effect setting.
    engine::GameObject* go = world.Create("Play");
    // The clip is assigned after the component is added, so the object stays inactive until both
    // are in place.
    go->SetActive(false);
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<PlaySoundOnClick>()->clip = hit;
    go->SetActive(true);
    // Pressed while the effect setting is still 0 and the effect volume still 0.2. The sound has
    // to start all the same, and at volume 1.
    button->Press();
    starts = Audio().starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].volume, 1.0f);
    EXPECT_EQ(starts[0].position.x, 0.0f);
}

}  // namespace
}  // namespace VeyraEngine
