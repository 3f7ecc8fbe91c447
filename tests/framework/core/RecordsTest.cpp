// The serialized records: constructors, properties and their names in the type registry.
#include <gtest/gtest.h>

#include "engine/data/TypeRegistry.h"
#include "framework/core/AudioClipKV.h"
#include "framework/core/MinMax.h"
#include "framework/core/SpriteKV.h"
#include "framework/core/StringKV.h"
#include "framework/interpolations/DoubleColor.h"

namespace VeyraEngine {
namespace {

TEST(Records, KeyValuesHoldTheirPairAndAreRegisteredWithTheirFields) {
    StringKV text("TxtScore", "Score");
    EXPECT_EQ(text.Key(), "TxtScore");
    EXPECT_EQ(text.Value(), "Score");
    text.Value("Points");
    EXPECT_EQ(text.Value(), "Points");
    // A null sprite or clip is a valid value, so the pair can be built without loading an asset.
    const SpriteKV sprite("flag", nullptr);
    EXPECT_EQ(sprite.Key(), "flag");
    EXPECT_EQ(AudioClipKV("hit", nullptr).Key(), "hit");

    const engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    // The registered names join namespace and class with dots, not with "::". The two field names
    // must match too, since a look-up by name is how they are found here.
    for (const char* name : {"VeyraEngine.StringKV", "VeyraEngine.SpriteKV", "VeyraEngine.AudioClipKV"}) {
        const engine::TypeInfo* info = registry.Find(name);
        // ASSERT rather than EXPECT, because info is dereferenced just below; the streamed name
        // tells which of the three records failed.
        ASSERT_NE(info, nullptr) << name;
        EXPECT_NE(info->FindField("_key"), nullptr);
        EXPECT_NE(info->FindField("_value"), nullptr);
    }
    // A look-up by C++ type has to lead to the same kind of dotted name, nested namespace
    // included: Interpolations is part of the full name of DoubleColor.
    ASSERT_NE(registry.Find(typeid(MinMax)), nullptr);
    EXPECT_EQ(registry.Find(typeid(MinMax))->fullName, "VeyraEngine.MinMax");
    EXPECT_EQ(registry.Find(typeid(Interpolations::DoubleColor))->fullName, "VeyraEngine.Interpolations.DoubleColor");
}

}  // namespace
}  // namespace VeyraEngine
