// wibblo: the game. For now: --headless --frames N --data-dir DIR steps the first scene.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"

int main(int argc, char** argv) {
    std::string dataDir;
    long frames = 600;
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless") headless = true;
        else if (a == "--frames" && i + 1 < argc) frames = std::strtol(argv[++i], nullptr, 10);
        else if (a == "--data-dir" && i + 1 < argc) dataDir = argv[++i];
        else {
            std::fprintf(stderr, "usage: wibblo --headless [--frames N] [--data-dir DIR]\n");
            return 2;
        }
    }
    (void)headless;
    if (dataDir.empty()) dataDir = std::filesystem::temp_directory_path() / "wibblo";
    std::filesystem::create_directories(dataDir);
    engine::WorldConfig config;
    config.assetsDir = WIBBLO_ASSETS_DIR;
    config.dataDir = dataDir;
    config.prefs = std::make_unique<engine::FilePrefsStore>(dataDir + "/settings.json");
    config.platform = std::make_unique<engine::DesktopPlatform>(dataDir, false);
    engine::World world(std::move(config));
    if (!world.buildScenes().empty()) world.LoadSceneNow(world.buildScenes().front());
    for (long f = 0; f < frames && !world.quitRequested(); ++f) world.Frame(1.0 / 60.0);
    world.Quit();
    return 0;
}
