#pragma once
// Resources by path under the assets folder, without extension ("sprites/circle"). Each asset
// type registers a loader; loaded assets are shared and cached per world.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class World;

// A text resource.
struct TextAsset {
    std::string name;
    std::string text;
};

using AssetLoader = std::function<std::shared_ptr<void>(const std::string& file, World& world)>;

class Resources {
public:
    // nullptr (with a log line) when there is no such resource or it cannot be read.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAny(typeid(T), path));
    }
    static std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path);
    // A template object ("templates/circle"), loaded once and shared; nullptr when missing.
    static GameObject* LoadTemplate(std::string_view path);
    // The file a resource path resolves to for a type, or "" when none exists; a file still on
    // its way (LateFiles) counts, and its loader is given a path with nothing there yet.
    static std::string Locate(std::type_index type, std::string_view path);

    // Loader for a type; `extensions` are tried in order (".png").
    static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, AssetLoader loader);
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions,
                               std::function<std::shared_ptr<T>(const std::string&, World&)> loader) {
        RegisterLoader(typeid(T), std::move(extensions), [loader](const std::string& f, World& w) {
            return std::static_pointer_cast<void>(loader(f, w));
        });
    }
};

// Per-world cache of loaded assets and templates.
class ResourceCache {
public:
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
    std::map<std::string, Ref<GameObject>, std::less<>> templates;
    // Templates that could not be read, by the state of their file then: said once, read again
    // only once the file has changed.
    std::map<std::string, std::string, std::less<>> failedTemplates;
    // References in scenes and templates that found nothing, as logged (file and place): a run
    // that must not play on without them reads them here.
    std::vector<std::string> unresolvedReferences;
};

}  // namespace engine
