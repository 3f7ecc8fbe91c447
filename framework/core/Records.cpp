// Registers the framework's serialized records, so that scenes and reflection can name them.
#include "engine/data/Register.h"
#include "framework/core/AudioClipKV.h"
#include "framework/core/MinMax.h"
#include "framework/core/SpriteKV.h"
#include "framework/core/StringKV.h"

namespace VeyraEngine {

namespace {

// Initializing this namespace-scope constant makes the registration call, so no start-up function
// has to list the type.
const bool registeredMinMax = engine::RegisterType<MinMax>("VeyraEngine.MinMax", "VeyraEngine", [](auto& t) {
    // The name is a string separate from the member pointer, so renaming the member in C++ leaves
    // the registered name unchanged.
    t.Field("min", &MinMax::min);
    t.Field("max", &MinMax::max);
});

// StringKV inherits DescribeFields from its KeyValue base; passing StringKV as the template
// argument tells that shared code which derived record it describes.
const bool registeredStringKV = engine::RegisterType<StringKV>("VeyraEngine.StringKV", "VeyraEngine",
                                                               [](auto& t) { StringKV::DescribeFields<StringKV>(t); });

const bool registeredSpriteKV = engine::RegisterType<SpriteKV>("VeyraEngine.SpriteKV", "VeyraEngine",
                                                               [](auto& t) { SpriteKV::DescribeFields<SpriteKV>(t); });

const bool registeredAudioClipKV = engine::RegisterType<AudioClipKV>(
    "VeyraEngine.AudioClipKV", "VeyraEngine", [](auto& t) { AudioClipKV::DescribeFields<AudioClipKV>(t); });

}  // namespace

}  // namespace VeyraEngine
