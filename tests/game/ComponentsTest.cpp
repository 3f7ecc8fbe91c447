// The game's small components: the sound, the theme colour, replay and web-only controls, quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "GameScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/ColorBase.h"
#include "game/ColorManager.h"
#include "game/Sound.h"
#include "support/TestWorld.h"

namespace {

using game_test::GameScene;
using game_test::GameSceneOptions;
using Zelvo::Wibblo::ColorBase;
using Zelvo::Wibblo::ColorManager;
using Zelvo::Wibblo::Sound;

// The cast gives null for behaviours of other types, so each Sound adds one and the rest add
// nothing.
int SoundComponents(engine::World& w) {
    int n = 0;
    for (engine::MonoBehaviour* b : w.behaviours()) n += dynamic_cast<Sound*>(b) != nullptr;
    return n;
}

// Only a stored 0 mutes; no value, 1 and 3 all leave the sound on. The setting is read once, so
// each case needs a scene of its own with the value stored beforehand.
TEST(GameSound, OneInstanceLivesAcrossReloadsWithTheMuteReadOnce) {
    struct Case {
        std::vector<std::pair<std::string, int>> stored;
        bool muted;
    };
    const Case cases[] = {{{}, false}, {{{"Sound", 0}}, true}, {{{"Sound", 1}}, false}, {{{"Sound", 3}}, false}};
    for (const Case& c : cases) {
        GameSceneOptions options;
        options.storedInts = c.stored;
        GameScene s(options);
        Sound* first = Sound::instance.get();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->IsMuted, c.muted);
        EXPECT_EQ(first->audioSource->mute(), c.muted);

        // This only asks for the reload. The two steps carry it out and give the level's second
        // Sound time to go.
        s.tw.world().RequestLoadScene("Game");
        s.Step(2);
        EXPECT_EQ(Sound::instance.get(), first) << "the first one stays";
        EXPECT_EQ(SoundComponents(s.tw.world()), 1) << "the copy of the reloaded level removed itself";
    }
}

TEST(GameSound, PlaysOneShotsThatMayOverlap) {
    GameScene s;
    Sound& sound = *Sound::instance;
    sound.PlayHitSound();
    sound.PlayHitSound();
    sound.PlayFailSound();
    s.Step();
    // All three were asked for within one frame; none replaces another and the order is kept, even
    // for the same clip twice.
    EXPECT_EQ(s.sounds(), (std::vector<std::string>{"hit", "hit", "fail"}));
    sound.Mute();
    EXPECT_TRUE(sound.audioSource->mute());
    EXPECT_FALSE(sound.IsMuted) << "the controls leave the read state alone";
    sound.UnMute();
    EXPECT_FALSE(sound.audioSource->mute());
}

TEST(Theme, EveryLevelStartsWithAPaletteColourOnTheCamera) {
    GameScene s;
    const ColorManager& colors = *ColorManager::Instance;
    ASSERT_FALSE(colors.m_color.empty());
    EXPECT_NE(std::find(colors.m_color.begin(), colors.m_color.end(), colors.mainColor), colors.m_color.end());
    EXPECT_EQ(engine::Camera::main()->backgroundColor(), colors.mainColor);

    // Holds each colour once, by red, green and blue without alpha. The size check below therefore
    // needs palette entries that differ in these three.
    std::set<std::tuple<float, float, float>> seen;
    for (int i = 0; i < 200; ++i) {
        ColorManager::Instance->mainColorChange();
        const engine::Color c = ColorManager::Instance->mainColor;
        seen.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(seen.size(), colors.m_color.size()) << "every palette entry comes up";
}

// With a single entry there is no other colour to change to, so the change has to return and keep
// the one it has. Camera and text sit on the same object, which lets one ColorBase colour both.
TEST(Theme, PaletteOfOneAndEveryKindOfTarget) {
    testing_support::TestWorld tw;
    tw.LoadSceneJson("Theme", R"({"objects": [
        {"name": "Colors", "components": [{"type": "Zelvo.Wibblo.ColorManager", "fields": {"m_color": ["#336699FF"]}}]},
        {"name": "Target", "components": [{"type": "engine.Camera"}, {"type": "engine.Text"},
                                          {"type": "Zelvo.Wibblo.ColorBase"}]}]})");
    tw.Step();
    const engine::Color expected = ColorManager::Instance->m_color[0];
    for (int i = 0; i < 5; ++i) {
        ColorManager::Instance->mainColorChange();
        EXPECT_EQ(ColorManager::Instance->mainColor, expected);
    }
    EXPECT_EQ(ColorBase::Instance->cam->backgroundColor(), expected) << "both the camera...";
    EXPECT_EQ(ColorBase::Instance->txt->color(), expected) << "...and the text";
}

TEST(ReplayControl, ShownOnlyWithTheStoredFlag) {
    for (int flag : {-1, 0, 1, 2}) {
        GameSceneOptions options;
        // A flag of -1 means that nothing is stored at all, which has to hide the control just as
        // 0 and 2 do.
        if (flag >= 0) options.storedInts = {{"_HAVE_VODEO_", flag}};
        GameScene s(options);
        auto* replay = engine::GameObject::Find("ReplayButton");
        EXPECT_EQ(replay != nullptr, flag == 1) << "flag " << flag;
        EXPECT_EQ(s.gm().haveVideo(), flag == 1);
        if (replay) {
            ASSERT_TRUE(s.tw.world().GetSystem<engine::UiSystem>().ClickButton("ReplayButton"));
            EXPECT_TRUE(s.tw.log().Contains("OnClickedOpenReplay"));
            EXPECT_FALSE(s.Ended()) << "the replay control does nothing else";
        }
        s.tw.world().Quit();
        // The default of -1 tells a missing value from a written 0: quitting stores the 0 even
        // where there was no flag before.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("_HAVE_VODEO_", -1), 0) << "quitting clears the flag";
    }
}

TEST(WebOnlyControl, HiddenOnPhonesShownOnDesktop) {
    for (auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::Android,
                          engine::RuntimePlatform::IPhonePlayer}) {
        GameSceneOptions options;
        options.platform = platform;
        GameScene s(options);
        // The website control is looked for only after this click and one step, so that a closed
        // menu is not mistaken for a hidden control.
        ASSERT_TRUE(s.tw.world().GetSystem<engine::UiSystem>().ClickButton("PlusButton"));
        s.Step();
        const bool phone = platform != engine::RuntimePlatform::LinuxPlayer;
        EXPECT_EQ(engine::GameObject::Find("WebsiteButton") != nullptr, !phone);
    }
}

TEST(Quit, MakesTheSharedMaterialsOpaqueAgain) {
    GameScene s;
    s.ClickStart();
    s.Wall(s.head().transform().position());
    // The reload comes about 2.3 seconds after the game over, so at 2.15 the fade has begun but is
    // not finished.
    s.RunFor(2.15);  // the materials are fading out
    // Shares ownership of the material, so its colour can still be read after the quit.
    const auto sprite = s.gm().spriteMaterial;
    // Without a partly clear material the check after the quit would pass even if nothing was
    // restored.
    ASSERT_LT(sprite->color().a, 1.0f);
    s.tw.world().Quit();
    EXPECT_EQ(sprite->color().a, 1.0f);
    EXPECT_EQ(s.gm().lineMaterial->color().a, 1.0f);
}

}  // namespace
