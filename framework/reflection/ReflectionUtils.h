#pragma once
// Finds types by name across the loaded modules of the engine's type registry and keeps a record
// of each type's members, so that the framework can reach what it cannot name at compile time.
// Also holds conversion tables between value kinds. A "type" is its registry entry; a boxed
// value is a std::any. Everything is static, made on first use and kept for the whole run.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {
struct FieldInfo;
struct MethodInfo;
struct PropertyInfo;
struct TypeInfo;
}  // namespace engine

namespace VeyraEngine::Utils {

struct ExtensionMethodInfo;

// Which members a search sees (values as the run time's member-search flags).
enum class MemberFlags : int {
    Instance = 4,
    Static = 8,
    Public = 16,
    NonPublic = 32,
    FlattenHierarchy = 64,
};
constexpr MemberFlags operator|(MemberFlags a, MemberFlags b) {
    return static_cast<MemberFlags>(static_cast<int>(a) | static_cast<int>(b));
}

class ReflectionUtils {
public:
    using Type = const engine::TypeInfo*;
    // Converts a boxed value of the table's key type; another type throws std::bad_any_cast.
    using Converter = std::function<std::any(const std::any&)>;
    using ConverterTable = std::unordered_map<std::type_index, Converter>;

    // The members of one type, its bases included, by name.
    class TypeInformation {
    public:
        static constexpr MemberFlags Flags = MemberFlags::Instance | MemberFlags::Static | MemberFlags::Public |
                                             MemberFlags::NonPublic | MemberFlags::FlattenHierarchy;

        // Throws std::invalid_argument when two fields or two properties share a name.
        explicit TypeInformation(Type type);

        bool isBuiltin = false;
        Type type = nullptr;
        // The all-zero value of a value type; empty for components and types without a known zero.
        std::any defaultValue;
        std::unordered_map<std::string, const engine::MethodInfo*> methodsCache;  // the first of each name
        std::unordered_map<std::string, const engine::FieldInfo*> fieldsCache;
        std::unordered_map<std::string, const engine::PropertyInfo*> propertiesCache;
        std::unordered_map<std::type_index, bool> decorators;
        std::vector<const engine::MethodInfo*> methods;
        std::vector<const ExtensionMethodInfo*> extensionMethods;
        std::vector<const engine::FieldInfo*> fields;
        std::vector<const engine::PropertyInfo*> properties;

    private:
        std::vector<const ExtensionMethodInfo*> GetExtensionMethods() const;
    };

    // The type named `name`, first as a full name in each module in load order, then relative to
    // a namespace equal to each module's short name. Only found types are cached, so a miss
    // searches again next time; nullptr for a miss, with an error log only for a malformed name.
    static Type FindType(std::string_view name);
    // nullptr for no type, an unknown property, or a type whose record cannot be made.
    static const engine::PropertyInfo* GetCachedProperty(Type type, std::string_view name);
    // The record of `type`, made on first use; nullptr when it cannot be made.
    static const TypeInformation* GetTypeInformation(Type type);

    // A module's full name: the registry's name with the version, culture and key of the build
    // ("VeyraEngine, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null").
    static std::string FullModuleName(std::string_view module);

    // The conversion tables, by target kind; keyed by the boxed value's type.
    static const ConverterTable& BoolConverter();
    static const ConverterTable& FloatConverter();
    static const ConverterTable& IntConverter();
    static const ConverterTable& Vector2Converter();
    static const ConverterTable& Vector3Converter();
    static const ConverterTable& Vector4Converter();
    static const ConverterTable& ColorConverter();
    static const ConverterTable& QuaternionConverter();
    static const ConverterTable& RectConverter();

    // Whether FindType has `name` in its cache (found before).
    static bool IsCached(std::string_view name);
    // The module full names as FindType sees them (taken once, on first use), in load order.
    static const std::vector<std::string>& LoadedModuleNames();

private:
    struct State;
    static State& state();
    static void LoadAssemblies();
    // The type whose assembly-qualified name is "<full type name>,<module full name>"; nullptr
    // when none; throws std::invalid_argument for a malformed name.
    static Type Resolve(std::string_view qualifiedName);
    static bool CacheTypeIfNot(Type type);
};

}  // namespace VeyraEngine::Utils
