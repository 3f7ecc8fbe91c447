#include "fuzz/FuzzWorld.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/backends/platform_recording/RecordingPlatform.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace fuzz {

namespace fs = std::filesystem;

std::unique_ptr<engine::World> MakeWorld(const std::string& assetsDir) {
    engine::Debug::SetConsoleOutput(false);
    engine::WorldConfig config;
    config.assetsDir = assetsDir;
    config.dataDir = fs::temp_directory_path().string();
    config.platform = std::make_unique<engine::RecordingPlatform>();
    return std::make_unique<engine::World>(std::move(config));
}

namespace {
constexpr const char* kEmptyScene = "FuzzEmpty";
}  // namespace

engine::World& SharedWorld(const std::string& assetsDir) {
    static std::unique_ptr<engine::World> world;
    if (!world) {
        world = MakeWorld(assetsDir);
        world->AddScene(kEmptyScene, [](engine::World&) {});
        if (!world->buildScenes().empty() && world->LoadSceneNow(world->buildScenes().front()))
            world->Frame(1.0 / 60.0);
        world->LoadSceneNow(kEmptyScene);
    }
    return *world;
}

Run::Run(engine::World& world) : world_(world) {
    for (engine::GameObject* root : world.keptScene().GetRootGameObjects()) keptBefore_.push_back(root);
}

Run::~Run() {
    for (engine::GameObject* root : world_.keptScene().GetRootGameObjects())
        if (std::find(keptBefore_.begin(), keptBefore_.end(), root) == keptBefore_.end()) engine::DestroyImmediate(root);
    world_.LoadSceneNow(kEmptyScene);
}

namespace {
// Links every entry of `from` into `to`, but descends along `replaced` (relative) to copy its folders.
void LinkAllBut(const fs::path& from, const fs::path& to, const fs::path& replaced) {
    fs::create_directories(to);
    const std::string head = replaced.begin()->string();
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (name != head) fs::create_symlink(entry.path(), to / name);
        else if (std::distance(replaced.begin(), replaced.end()) > 1)
            LinkAllBut(entry.path(), to / name, replaced.lexically_relative(head));
    }
}
}  // namespace

FuzzAssets::FuzzAssets(const std::string& replaced) : replaced_(replaced) {
    std::string pattern = (fs::temp_directory_path() / "wibblo-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
    LinkAllBut(WIBBLO_ASSETS_DIR, dir_, replaced);
    // Gone when the process ends, however it ends but a crash; the links point into the checkout.
    static std::string toRemove;
    toRemove = dir_;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(toRemove, ec);
    });
}

void FuzzAssets::Write(const std::uint8_t* data, std::size_t size) const {
    std::ofstream out(fs::path(dir_) / replaced_, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
