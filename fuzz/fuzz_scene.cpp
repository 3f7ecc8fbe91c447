// A scene file, loaded in a world that knows every type of the game, then one frame played.
#include <cstdint>
#include <string>

#include "engine/data/SceneLoader.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::World& world = fuzz::SharedWorld();
    const fuzz::Run run(world);
    world.AddScene("Fuzzed", [&text](engine::World& w) {
        engine::SceneLoader::LoadSceneText(w, text, "Fuzzed.json", w.activeScene());
    });
    if (world.LoadSceneNow("Fuzzed")) world.Frame(1.0 / 60.0);
    return 0;
}
