/*
 * Finds assets and templates by resource path and keeps them in the current world's caches, while
 * the table of loaders is shared by all worlds. LoadAny tries the cache, then the type's loader,
 * then Locate for the file. It stores successes only, so an asset that failed is tried and logged
 * again at the next request. LoadTemplate remembers failures as well, by the state of the file,
 * and stays quiet until that changes.
 */
#include "engine/data/Resources.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/LateFiles.h"
#include "engine/data/SceneLoader.h"
#include "engine/files/FileReader.h"

namespace engine {

namespace {
struct LoaderEntry {
    std::vector<std::string> extensions;
    AssetLoader load;
};
// Built on first use, so loaders can be registered from static initialisers in any source file,
// whichever runs first.
std::map<std::type_index, LoaderEntry>& Loaders() {
    static std::map<std::type_index, LoaderEntry> loaders;
    return loaders;
}

// Resource paths stay inside the assets folder.
bool SafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The loop also runs when start equals the size, so that a closing slash is caught: for "a/"
    // the second part begins at 2, is empty, and the path is refused.
    while (start <= path.size()) {
        const auto end = path.find('/', start);
        const auto part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == ".." || part.empty()) return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<void> LoadText(const std::string& file, World&) {
    FileText read = FileReader::Read(file);
    if (!read.ok()) {
        Debug::LogError(file + ": cannot be read (" + read.error + ")");
        return nullptr;
    }
    auto asset = std::make_shared<TextAsset>();
    // The name is the file name without folder or extension: "/assets/data/levels.tsv" gives
    // "levels".
    asset->name = std::filesystem::path(file).stem().string();
    asset->text = std::move(read.text);
    return asset;
}

const bool kTextLoader = [] {
    // Order decides when several files share a path: "words" finds words.txt before words.json.
    // The empty extension comes last and lets a path carry its own.
    Resources::RegisterLoader(typeid(TextAsset), {".txt", ".tsv", ".json", ".csv", ".bytes", ""}, LoadText);
    return true;
}();
}  // namespace

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, AssetLoader loader) {
    // Registering a type again replaces its earlier loader.
    Loaders()[type] = {std::move(extensions), std::move(loader)};
}

std::string Resources::Locate(std::type_index type, std::string_view path) {
    if (!SafePath(path)) return {};
    auto it = Loaders().find(type);
    if (it == Loaders().end()) return {};
    const std::string base = World::Current().assetsDir() + "/" + std::string(path);
    for (const auto& ext : it->second.extensions) {
        // With an error code, a file that cannot be examined counts as absent instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(base + ext, ec) || LateFiles::Pending(base + ext)) return base + ext;
    }
    return {};
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path) {
    World& world = World::Current();
    auto& cache = world.resources().assets;
    const auto key = std::make_pair(type, std::string(path));
    if (auto hit = cache.find(key); hit != cache.end()) return hit->second;
    auto loader = Loaders().find(type);
    if (loader == Loaders().end()) {
        Debug::LogError("No loader for resources of type " + std::string(type.name()));
        return nullptr;
    }
    const std::string file = Locate(type, path);
    if (file.empty()) {
        Debug::LogError("Resource not found: " + std::string(path));
        return nullptr;
    }
    std::shared_ptr<void> asset = loader->second.load(file, world);
    if (!asset) {
        Debug::LogError("Resource could not be read: " + file);
        return nullptr;
    }
    cache[key] = asset;
    return asset;
}

namespace {
// What tells a file changed: its size and time, or that it is not there.
std::string FileStamp(const std::string& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // A missing file has a stamp too, so its later appearance counts as a change.
    if (ec) return "none";
    const auto time = std::filesystem::last_write_time(file, ec);
    return std::to_string(static_cast<unsigned long long>(size)) + "@" +
           std::to_string(static_cast<long long>(time.time_since_epoch().count()));
}
}  // namespace

GameObject* Resources::LoadTemplate(std::string_view path) {
    World& world = World::Current();
    auto& cache = world.resources().templates;
    if (auto hit = cache.find(path); hit != cache.end() && hit->second) return hit->second.get();
    if (!SafePath(path)) {
        Debug::LogError("Bad template path: " + std::string(path));
        return nullptr;
    }
    const std::string file = world.assetsDir() + "/" + std::string(path) + ".json";
    auto& failed = world.resources().failedTemplates;
    // Taken before the load: if the file is rewritten meanwhile, the stored stamp is the old one
    // and the next request reads it again.
    const std::string stamp = FileStamp(file);
    if (auto hit = failed.find(path); hit != failed.end() && hit->second == stamp) return nullptr;  // said already
    // SceneLoader puts the template into the cache itself, under this path, so only failures are
    // noted here.
    GameObject* loaded = SceneLoader::LoadTemplate(world, file, std::string(path));
    if (loaded) failed.erase(std::string(path));
    else failed[std::string(path)] = stamp;
    return loaded;
}

}  // namespace engine
