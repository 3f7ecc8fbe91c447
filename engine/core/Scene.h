#pragma once
// Scenes: what a world has loaded, and the scene manager that loads by name or build index.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;
class World;

class Scene {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class World;
    friend class SceneManager;
    Scene(World& w, std::string name, int buildIndex) : world_(&w), name_(std::move(name)), buildIndex_(buildIndex) {}
    World* world_;
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
};

// Builds a scene from code (tests, tools); scenes of the build list load from assets/scenes/<name>.json.
using SceneBuilder = std::function<void(World&)>;

class SceneManager {
public:
    // Both load at the end of the current frame; the last request of a frame wins.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static Scene& GetActiveScene();
    static int sceneCountInBuildSettings();
    // Raised after a scene has loaded and its objects have woken, with the new scene.
    static Event<Scene&>& sceneLoaded();
};

}  // namespace engine
