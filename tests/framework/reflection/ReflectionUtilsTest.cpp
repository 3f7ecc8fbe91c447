// ReflectionUtils: types found by full or module-relative name, records, properties, converters.
#include "framework/reflection/ReflectionUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "engine/data/Register.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/reflection/ExtensionMethods.h"

namespace VeyraEngine::Utils {
namespace {

// The cases find types by name, build member records from them and run value converters chosen by
// source type. A lookup tries the full name first, then the name relative to each module; hits are
// cached under the requested name, misses are not. The registry and the cache are static rather
// than owned by a test, so the checks for an uncached name need that name not to have been looked
// up earlier. Two local types are registered here, one during static initialisation and one in the
// middle of a test.
constexpr const char* kFrameworkModule = "VeyraEngine, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// A type whose flattened member list has two fields of one name: no record can be made of it.
struct Twice {
    int first = 0;
    int second = 0;
};
// A namespace-scope initialiser, so the type is registered before the tests run.
const bool registeredTwice = engine::RegisterType<Twice>("VeyraEngine.Tests.Twice", "VeyraEngine", [](auto& t) {
    t.Field("value", &Twice::first);
    t.Field("value", &Twice::second);
});

// Left unregistered until its test has seen a lookup fail.
struct Late {};

TEST(ReflectionUtils, FindsFullNamesFirstThenNamesRelativeToEachModule) {
    using R = ReflectionUtils;
    const auto& modules = R::LoadedModuleNames();
    EXPECT_NE(std::find(modules.begin(), modules.end(), kFrameworkModule), modules.end());
    EXPECT_EQ(R::FullModuleName("Zelvo.Wibblo"), "Zelvo.Wibblo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");

    const engine::TypeInfo* toast = R::FindType("VeyraEngine.Toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->fullName, "VeyraEngine.Toast");
    // A type stores its module's short name; FullModuleName expands it to the form used in the
    // module list.
    EXPECT_EQ(R::FullModuleName(toast->module), kFrameworkModule);
    EXPECT_TRUE(R::IsCached("VeyraEngine.Toast"));
    EXPECT_EQ(R::FindType("VeyraEngine.Toast"), toast);

    // The type is already cached under its full name, but the short name is a separate cache
    // entry.
    EXPECT_FALSE(R::IsCached("Toast"));
    EXPECT_EQ(R::FindType("Toast"), toast) << "the second pass: relative to the module's short name";
    EXPECT_TRUE(R::IsCached("Toast"));
    // The relative search also covers the engine's own module, not just the framework's.
    EXPECT_EQ(R::FindType("Camera"), engine::TypeRegistry::Instance().Find("engine.Camera"));
}

TEST(ReflectionUtils, MissesAreSilentAndSearchedAgainButMalformedNamesAreLogged) {
    engine::Debug::SetConsoleOutput(false);
    // Created before the first lookup so that the silence of a plain miss can be checked too.
    engine::LogCapture log;
    EXPECT_EQ(ReflectionUtils::FindType("Tests.Late"), nullptr);
    EXPECT_FALSE(ReflectionUtils::IsCached("Tests.Late"));
    EXPECT_TRUE(log.entries().empty());
    // The editor's types do not exist in the app; one registered later is found by the next search.
    engine::RegisterType<Late>("VeyraEngine.Tests.Late", "VeyraEngine");
    // Succeeds because the earlier miss was not remembered; a cached null would hide the new type.
    EXPECT_NE(ReflectionUtils::FindType("Tests.Late"), nullptr);

    // The unclosed bracket makes the name malformed, which is logged as an error, unlike a
    // well-formed name that is not found.
    EXPECT_EQ(ReflectionUtils::FindType("Broken[Name"), nullptr);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, engine::LogLevel::Error);
    // rfind with position 0 tests for a prefix, so the detail after the line break is left
    // unchecked.
    EXPECT_EQ(log.entries()[0].message.rfind("Reflection Utils : Can't find the type (Broken[Name)\n ", 0), 0u);
}

TEST(ReflectionUtils, RecordsListMembersAndCachedPropertiesFailQuietly) {
    using R = ReflectionUtils;
    const engine::TypeInfo* timer = R::FindType("VeyraEngine.Timer");
    ASSERT_NE(timer, nullptr);
    const engine::PropertyInfo* remaining = R::GetCachedProperty(timer, "RemainingTime");
    ASSERT_NE(remaining, nullptr);
    EXPECT_EQ(remaining->typeName, "float");
    // Names must match in full: "Remaining" is a prefix of the real property and still gives null.
    EXPECT_EQ(R::GetCachedProperty(timer, "Remaining"), nullptr);
    // A null type is accepted and gives null, so a failed FindType can be passed straight on.
    EXPECT_EQ(R::GetCachedProperty(nullptr, "RemainingTime"), nullptr);

    const ReflectionUtils::TypeInformation* record = R::GetTypeInformation(timer);
    ASSERT_NE(record, nullptr);
    // Pointer equality shows that the record is cached and not rebuilt.
    EXPECT_EQ(R::GetTypeInformation(timer), record) << "made once";
    EXPECT_TRUE(record->fieldsCache.contains("maxValue"));
    EXPECT_TRUE(record->methodsCache.contains("StartTimer"));
    EXPECT_FALSE(record->defaultValue.has_value()) << "a component's default is none";
    EXPECT_FALSE(record->isBuiltin);

    const engine::TypeInfo* twice = R::FindType("VeyraEngine.Tests.Twice");
    ASSERT_NE(twice, nullptr);
    // The duplicate member name makes both calls return null instead of throwing.
    EXPECT_EQ(R::GetCachedProperty(twice, "value"), nullptr);
    EXPECT_EQ(R::GetTypeInformation(twice), nullptr);

    // The canvas-group fades are extension methods of the canvas group.
    const ReflectionUtils::TypeInformation* group = R::GetTypeInformation(R::FindType("engine.CanvasGroup"));
    ASSERT_NE(group, nullptr);
    std::vector<std::string> names;
    // Names are collected in record order, and the comparison below depends on that order.
    for (const ExtensionMethodInfo* m : group->extensionMethods) names.push_back(m->name);
    EXPECT_EQ(names, (std::vector<std::string>{"DOFade", "DOFadeIn", "DOFadeOut"}));
}

TEST(ReflectionUtils, ConvertersTakeComponentsInOrderAndFillTheRestWithZero) {
    using R = ReflectionUtils;
    // Converters are looked up by the source's typeid and pass values as std::any, so the result
    // must be cast to the exact target type.
    const auto v4 =
        std::any_cast<engine::Vector4>(R::Vector4Converter().at(typeid(engine::Vector2))(engine::Vector2{1, 2}));
    EXPECT_EQ(v4, (engine::Vector4{1, 2, 0, 0}));
    const auto color =
        std::any_cast<engine::Color>(R::ColorConverter().at(typeid(engine::Vector4))(engine::Vector4{1, 2, 3, 4}));
    EXPECT_EQ(color, (engine::Color{1, 2, 3, 4}));
    // Surplus components are dropped: the rectangle's fourth value, 4, has no place in a Vector3.
    const auto v3 =
        std::any_cast<engine::Vector3>(R::Vector3Converter().at(typeid(engine::Rect))(engine::Rect{1, 2, 3, 4}));
    EXPECT_EQ(v3, (engine::Vector3{1, 2, 3}));
    // Missing components become zero here too, so w is 0 and not the 1 of an identity rotation.
    const auto q =
        std::any_cast<engine::Quaternion>(R::QuaternionConverter().at(typeid(engine::Vector2))(engine::Vector2{1, 2}));
    EXPECT_EQ(q, (engine::Quaternion{1, 2, 0, 0}));
    // Conversion cuts towards zero: -2.7 gives -2, where rounding down would give -3.
    EXPECT_EQ(std::any_cast<int>(R::IntConverter().at(typeid(float))(-2.7f)), -2);
    EXPECT_EQ(std::any_cast<float>(R::FloatConverter().at(typeid(bool))(true)), 1.0f);
    // A non-zero number counts as true, not just 1.
    EXPECT_TRUE(std::any_cast<bool>(R::BoolConverter().at(typeid(std::uint8_t))(std::uint8_t{3})));
    EXPECT_FALSE(std::any_cast<bool>(R::BoolConverter().at(typeid(int))(0)));
    EXPECT_EQ(R::RectConverter().size(), 6u);
    // std::any does no numeric conversion, so the converter has to be chosen by the exact type of
    // the value passed in.
    EXPECT_THROW(R::IntConverter().at(typeid(float))(2.5), std::bad_any_cast) << "a double is not a float";
}

}  // namespace
}  // namespace VeyraEngine::Utils
