#include "app/Session.h"

#include <cstdio>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"

namespace wibblo {

int RunSession(const Options& options) {
    if (options.seed) engine::Random::InitState(*options.seed);
    engine::WorldConfig config;
    config.assetsDir = WIBBLO_ASSETS_DIR;
    config.dataDir = options.dataDir;
    config.prefs = std::make_unique<engine::FilePrefsStore>(options.dataDir + "/settings.json");
    config.platform = std::make_unique<engine::DesktopPlatform>(options.dataDir, !options.headless);
    engine::World world(std::move(config));
    if (world.buildScenes().empty()) {
        std::fprintf(stderr, "wibblo: no scenes in %s/scenes/build.json\n", WIBBLO_ASSETS_DIR);
        return 1;
    }
    world.LoadSceneNow(world.buildScenes().front());
    const long frames = options.frames.value_or(600);
    for (long f = 0; f < frames && !world.quitRequested(); ++f) world.Frame(1.0 / 60.0);
    world.Quit();
    return 0;
}

}  // namespace wibblo
