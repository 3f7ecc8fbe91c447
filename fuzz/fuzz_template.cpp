// A template file: built, then one copy of it placed in the scene for a frame.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto world = fuzz::MakeWorld();
    if (engine::GameObject* made = engine::SceneLoader::LoadTemplateText(*world, text, "fuzzed.json", "fuzzed")) {
        engine::Instantiate(*made);
        world->Frame(1.0 / 60.0);
    }
    return 0;
}
