// Flag buttons: a tap switches and remembers the language, then loads the next scene if asked.
#include "framework/localization/Flag.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "framework/localization/QELLocalization.h"
#include "support/TestWorld.h"

namespace VeyraEngine::Localization {
namespace {

// A store whose next scene is "Next" after 1 s (when `nextScene`), and one flag button.
std::string ChooserScene(const std::string& flagName, int language, bool loadNextLevel, bool nextScene = true) {
    // The raw string is broken wherever a value is spliced in. Without `nextScene` the scene name
    // is empty, which stands for no next scene. The language goes in as its enumeration number,
    // such as 1 for French, and English comes first in the store.
    return std::string(R"({"objects": [
        {"name": "Store", "components": [{"type": "VeyraEngine.Localization.QELLocalization", "fields": {
            "m_loadSceneDelay": 1, "m_nextScene": {"sceneName": ")") +
           (nextScene ? "Next" : "") + R"("},
            "m_languages": [{"m_language": "English", "m_localizedStrings": [{"_key": "Hi", "_value": "Hello"}]},
                            {"m_language": "French", "m_localizedStrings": [{"_key": "Hi", "_value": "Salut"}]}]}}]},
        {"name": ")" +
           flagName + R"(", "components": [{"type": "engine.Button"},
            {"type": "VeyraEngine.Localization.Flag", "fields": {"language": )" +
           std::to_string(language) + R"(, "loadNextLevel": )" + (loadNextLevel ? "true" : "false") + "}}]}]}";
}

class FlagTap : public ::testing::Test {
protected:
    FlagTap() {
        // An empty builder is enough: the scene needs only to exist under this name for the load
        // to be seen.
        world.world().AddScene("Next", [](engine::World&) {});
    }

    // Steps once before pressing, so the freshly loaded scene has had a frame in which to set up
    // its button.
    void Tap(const std::string& flagName) {
        world.Step();
        engine::GameObject::Find(flagName)->GetComponent<engine::Button>()->Press();
    }
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    testing_support::TestWorld world;
};

TEST_F(FlagTap, SwitchesRemembersAndLoadsTheNextScene) {
    ASSERT_TRUE(world.LoadSceneJson("Languages", ChooserScene("French", 1, true)));
    Tap("French");
    EXPECT_EQ(QELLocalization::GetValueOf("Hi"), "Salut");
    EXPECT_EQ(engine::PlayerPrefs::GetString("userlanguage"), "French");
    // 0.9 s falls short of the store's 1 s delay and the further 0.2 s passes it, so the two
    // checks bracket the moment of loading.
    world.RunForRealTime(0.9);
    EXPECT_EQ(ActiveScene(), "Languages");
    world.RunForRealTime(0.2);
    EXPECT_EQ(ActiveScene(), "Next");
}

TEST_F(FlagTap, ALanguageTheStoreLacksIsStillRememberedAndLoads) {
    // The store holds English and French, while 5 is Korean. The lookup falls back to English, but
    // the choice is saved and the scene load goes ahead.
    ASSERT_TRUE(world.LoadSceneJson("Languages", ChooserScene("Korean", 5, true)));
    Tap("Korean");
    EXPECT_EQ(QELLocalization::GetValueOf("Hi"), "Hello");  // the default again
    EXPECT_EQ(engine::PlayerPrefs::GetString("userlanguage"), "Korean");
    world.RunForRealTime(1.1);
    EXPECT_EQ(ActiveScene(), "Next");
}

TEST_F(FlagTap, NoSceneLoadUnlessAskedAndNamed) {
    const std::pair<bool, bool> cases[] = {{false, true}, {true, false}};  // loadNextLevel, next scene named
    for (const auto& [loadNextLevel, named] : cases) {
        ASSERT_TRUE(world.LoadSceneJson("Languages", ChooserScene("French", 1, loadNextLevel, named)));
        Tap("French");
        EXPECT_EQ(engine::PlayerPrefs::GetString("userlanguage"), "French");
        // Well past the 1 s delay, so a load that was merely late would be caught too.
        world.RunForRealTime(3.5);
        EXPECT_EQ(ActiveScene(), "Languages") << loadNextLevel;
        // The store outlives a scene load, so it is destroyed here to let the second case use the
        // store from its own scene. The step gives the destruction a frame to finish.
        QELLocalization::DestroySingleton();
        world.Step();
    }
}

}  // namespace
}  // namespace VeyraEngine::Localization
