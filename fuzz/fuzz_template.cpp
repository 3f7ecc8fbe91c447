// A template file: built, then one copy of it placed in the scene for a frame.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::World& world = fuzz::SharedWorld();
    const fuzz::Run run(world);
    // Cached under a name, so that the template may refer to itself.
    const engine::Ref<engine::GameObject> made(
        engine::SceneLoader::LoadTemplateText(world, text, "fuzzed.json", "fuzzed"));
    if (made) {
        engine::Instantiate(*made);
        world.Frame(1.0 / 60.0);
    }
    world.resources().templates.erase("fuzzed");
    engine::DestroyImmediate(made.get());
    return 0;
}
