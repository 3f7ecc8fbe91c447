// The framework's SceneLoader and Scene: a delayed load in real seconds, on start or when asked.
#include "framework/resources/SceneLoader.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

namespace VeyraEngine {
namespace {

// Checks a scene loader built from JSON: the scene written here names "Next" as its target with a
// delay of two seconds, and the flag decides whether the countdown starts with the scene or waits
// for Load. The fixture registers "Next", and the tests read the active scene's name just before
// and after the delay. A last test covers the small Scene value that carries the target's name.
std::string LoaderScene(bool loadOnStart) {
    return std::string(R"({"objects": [{"name": "Loader", "components": [{"type": "VeyraEngine.SceneLoader",
        "fields": {"scene": {"sceneAsset": "scenes/Next", "sceneName": "Next"}, "delay": 2, "loadOnStart": )") +
           (loadOnStart ? "true" : "false") + "}}]}]}";
}

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        world.world().AddScene("Next", [](engine::World&) {});
    }
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    testing_support::TestWorld world;
};

TEST_F(SceneLoaderTest, LoadOnStartRestoresTimeAndLoadsAfterRealSeconds) {
    // Time stands still when the scene opens, so the load can only come if the loader sets the
    // scale back to 1.
    engine::Time::timeScale(0);
    ASSERT_TRUE(world.LoadSceneJson("Menu", LoaderScene(true)));
    world.Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // One step and 1.9 seconds stay short of the delay of 2; the further 0.2 goes past it.
    world.RunForRealTime(1.9);
    EXPECT_EQ(ActiveScene(), "Menu");
    world.RunForRealTime(0.2);
    EXPECT_EQ(ActiveScene(), "Next");
}

TEST_F(SceneLoaderTest, WithoutLoadOnStartItWaitsForLoad) {
    ASSERT_TRUE(world.LoadSceneJson("Menu", LoaderScene(false)));
    // Three seconds would be enough for the delay of two if it had started by itself.
    world.RunForRealTime(3);
    EXPECT_EQ(ActiveScene(), "Menu");

    auto* loader = engine::GameObject::Find("Loader")->GetComponent<SceneLoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->scene.sceneAsset, "scenes/Next");
    loader->Load();
    world.RunForRealTime(2.1);
    EXPECT_EQ(ActiveScene(), "Next");
}

TEST(Scene, StandsForItsSceneName) {
    const Scene scene{"scenes/Next", "Next"};
    // Binding to a string reference needs the implicit conversion, which gives sceneName and not
    // sceneAsset.
    const std::string& name = scene;
    EXPECT_EQ(name, "Next");
    EXPECT_EQ(scene.SceneName(), "Next");
}

}  // namespace
}  // namespace VeyraEngine
