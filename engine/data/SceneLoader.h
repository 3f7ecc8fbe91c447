#pragma once
// Builds scene objects from the JSON scene and template files under assets/ (format: assets/README.md).
#include <string>

namespace engine {

class GameObject;
class Scene;
class World;

class SceneLoader {
public:
    // Adds the file's objects to `scene`. Bad data is logged with file and place; what can be
    // built is built. False when the file cannot be read or parsed at all.
    static bool LoadScene(World& world, const std::string& file, Scene& scene);
    // A template object (outside every scene), cached under `cacheKey` when given; nullptr on failure.
    static GameObject* LoadTemplate(World& world, const std::string& file, const std::string& cacheKey = "");
    static GameObject* LoadTemplateText(World& world, const std::string& text, const std::string& origin,
                                        const std::string& cacheKey = "");
    // Builds objects from JSON text (tests and tools); `origin` names the text in error messages.
    static bool LoadSceneText(World& world, const std::string& text, const std::string& origin, Scene& scene);
};

}  // namespace engine
