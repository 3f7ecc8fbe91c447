// Every button answers a press: a pressed look (engine/ui), a click sound, and the menu's sound switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiSystem.h"
#include "framework/audio/PlaySoundOnClick.h"
#include "game/Sound.h"
#include "game/SoundButton.h"
#include "shell/MoreGameManager.h"

namespace {

using game_test::GameScene;
using game_test::GameSceneOptions;

// Casting to a reference throws std::bad_cast if the world runs with another backend, so a wrong
// setup fails loudly.
engine::RecordingAudioBackend& Audio(GameScene& s) {
    return dynamic_cast<engine::RecordingAudioBackend&>(s.tw.world().GetSystem<engine::AudioSystem>().backend());
}

// The volume the last voice of `clip` started with; -1 when none did.
float StartVolume(GameScene& s, const std::string& clip) {
    // -1 cannot be a real volume, which keeps "never started" apart from "started silently" at 0.
    float volume = -1;
    // Later starts overwrite earlier ones, so the most recent voice wins.
    for (const auto& r : Audio(s).starts())
        if (r.clip == clip) volume = r.volume;
    return volume;
}

TEST(Buttons, EveryButtonOfTheSceneItsPanelsAndTheAppListClicks) {
    GameScene s;
    Zelvo::Plus::MoreGameManager::Instance->ShowMoreGamesUI();  // fills the app list
    s.Step();
    int buttons = 0;
    for (const auto& go : s.tw.world().objects()) {
        // The world's list can hold empty slots, hence the null test before the component lookup.
        if (!go || !go->GetComponent<engine::Button>()) continue;
        ++buttons;
        const auto* click = go->GetComponent<PlaySoundOnClick>();
        ASSERT_NE(click, nullptr) << go->name();
        ASSERT_NE(click->clip, nullptr) << go->name();
        EXPECT_EQ(click->clip->name, "click") << go->name();
    }
    // Without a lower bound the loop would also pass on a scene where it found no buttons at all.
    EXPECT_GT(buttons, 50) << "the language entries and app buttons count too";

    // Drops the starts recorded so far, so the count of one belongs to this press.
    Audio(s).Clear();
    ASSERT_TRUE(s.tw.world().GetSystem<engine::UiSystem>().ClickButton("CloseButton"));
    EXPECT_EQ(s.SoundsPlayed("click"), 1);
}

TEST(Buttons, TheSoundSwitchMutesEverySoundAndTheNextStartRemembers) {
    {
        // The inner block destroys this scene before the next one is built, as a real restart
        // would.
        GameScene s;
        auto& ui = s.tw.world().GetSystem<engine::UiSystem>();
        auto* sw = engine::GameObject::Find("SoundButton")->GetComponent<Zelvo::Wibblo::SoundButton>();
        // Nothing is stored yet and the sound is on, so the first press switches it off and writes
        // 0.
        ASSERT_TRUE(ui.ClickButton("SoundButton"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound"), 0);
        EXPECT_TRUE(Zelvo::Wibblo::Sound::instance->audioSource->mute());
        EXPECT_EQ(sw->icon->texture(), sw->soundOff);
        // Exactly 0 proves two things: the click did start a voice, and the mute was applied
        // before it did.
        EXPECT_EQ(StartVolume(s, "click"), 0.0f) << "the click of a switch that mutes is silent";
        Zelvo::Wibblo::Sound::instance->PlayHitSound();
        EXPECT_EQ(StartVolume(s, "hit"), 0.0f);

        // The reverse order matters here too: the sound is back on before the click starts, so
        // this press is heard.
        ASSERT_TRUE(ui.ClickButton("SoundButton"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound"), 1);
        EXPECT_GT(StartVolume(s, "click"), 0.0f);
        EXPECT_EQ(sw->icon->texture(), sw->soundOn);
    }
    GameSceneOptions muted;
    // Hands the next scene the value that the first press stored, as if the player had left the
    // game muted.
    muted.storedInts = {{"Sound", 0}};
    GameScene next(muted);
    auto* nextSwitch = engine::GameObject::Find("SoundButton")->GetComponent<Zelvo::Wibblo::SoundButton>();
    EXPECT_EQ(nextSwitch->icon->texture(), nextSwitch->soundOff);
    // A press on another button shows that the mute holds for the whole scene from the start, not
    // just for the switch.
    ASSERT_TRUE(next.tw.world().GetSystem<engine::UiSystem>().ClickButton("StartButton"));
    EXPECT_EQ(StartVolume(next, "click"), 0.0f);
    EXPECT_TRUE(Zelvo::Wibblo::Sound::instance->audioSource->mute());
}

}  // namespace
