/*
 * Finds registered types by name, builds one member record per type on demand, and converts boxed
 * values between the basic value types. A name goes from FindType through its cache to Resolve,
 * which matches it against the registry's modules; the resulting type goes to GetTypeInformation,
 * which creates its record once and then returns the stored one. Conversions pick a table by
 * target type, then a function by the type held in the box. The caches, tables and module names
 * live in a single State object made on first use. The module names must be loaded before Resolve
 * runs, which FindType takes care of.
 */
#include "framework/reflection/ReflectionUtils.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/Debug.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/math/WholeNumber.h"
#include "framework/core/CompositeFormat.h"
#include "framework/reflection/ExtensionMethods.h"

namespace VeyraEngine::Utils {

namespace {

// Turns a bare module name into a full one. It contains commas itself, so code that splits a
// qualified name must cut at the first top-level comma and keep all the rest as the module name.
constexpr std::string_view kModuleSuffix = ", Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// {0} is the name asked for and {1} the error text. Used when the search throws, not when it
// simply finds nothing.
constexpr std::string_view kCantFind = "Reflection Utils : Can't find the type ({0})\n {1}";
// {0} is the module's short name, {1} the type name, {2} the full module name.
constexpr std::string_view kRelativeFormat = "{0}.{1},{2}";

// --- Conversions -------------------------------------------------------------------------------------
// Components in order: x, y, z, w; r, g, b, a; x, y, width, height. Missing ones are 0.

using Components = std::array<float, 4>;

// Every source type is first spread over four floats, so one pair of steps serves all
// combinations. The zero padding carries into the result: Vector2 (0.2, 0.4) becomes a Color with
// blue 0 and alpha 0, which is fully transparent.
Components ComponentsOf(engine::Vector2 v) { return {v.x, v.y, 0, 0}; }
Components ComponentsOf(engine::Vector3 v) { return {v.x, v.y, v.z, 0}; }
Components ComponentsOf(engine::Vector4 v) { return {v.x, v.y, v.z, v.w}; }
Components ComponentsOf(engine::Color c) { return {c.r, c.g, c.b, c.a}; }
Components ComponentsOf(engine::Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Components ComponentsOf(engine::Rect r) { return {r.x, r.y, r.width, r.height}; }

// Takes the leading components that T has room for and drops the rest: Rect (1, 2, 30, 40) becomes
// Vector3 (1, 2, 30). The last branch serves the remaining four-float types, Vector4, Quaternion
// and Rect.
template <class T>
T FromComponents(const Components& c) {
    if constexpr (std::is_same_v<T, engine::Vector2>) return {c[0], c[1]};
    else if constexpr (std::is_same_v<T, engine::Vector3>) return {c[0], c[1], c[2]};
    else if constexpr (std::is_same_v<T, engine::Color>) return {c[0], c[1], c[2], c[3]};
    else return T{c[0], c[1], c[2], c[3]};
}

// The converters share one precondition: the box must hold exactly the source type, otherwise
// any_cast throws std::bad_any_cast. The tables keep to it by being keyed with the type the box
// holds, so a function filed under the wrong key would throw on use.
template <class T>
std::any Identity(const std::any& value) {
    return std::any_cast<T>(value);
}

template <class From, class To>
std::any Componentwise(const std::any& value) {
    return FromComponents<To>(ComponentsOf(std::any_cast<From>(value)));
}

using engine::Color;
using engine::Quaternion;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using Byte = std::uint8_t;

std::any IntToBool(const std::any& v) { return std::any_cast<int>(v) != 0; }
// Any nonzero value is true, NaN and 0.5 included. Going through int first would give a different
// answer, since 0.5 becomes 0 there.
std::any FloatToBool(const std::any& v) { return std::any_cast<float>(v) != 0; }
std::any ByteToBool(const std::any& v) { return std::any_cast<Byte>(v) != 0; }
std::any BoolToFloat(const std::any& v) { return std::any_cast<bool>(v) ? 1.0f : 0.0f; }
// A float has 24 bits of precision, so large whole numbers may be rounded: 16777217 becomes
// 16777216.
std::any IntToFloat(const std::any& v) { return static_cast<float>(std::any_cast<int>(v)); }
std::any ByteToFloat(const std::any& v) { return static_cast<float>(std::any_cast<Byte>(v)); }
std::any BoolToInt(const std::any& v) { return std::any_cast<bool>(v) ? 1 : 0; }
// 2.9 gives 2 and -2.9 gives -2. A plain cast would be undefined behaviour for a float outside the
// range of int.
std::any FloatToInt(const std::any& v) { return engine::ClampToInt(std::any_cast<float>(v)); }  // toward zero
std::any ByteToInt(const std::any& v) { return static_cast<int>(std::any_cast<Byte>(v)); }

// Function pointers for every ordered pair of the six component types. They copy raw components
// and do no geometry: Vector3 (0, 90, 0) becomes Quaternion (0, 90, 0, 0), not a turn of 90
// degrees.
constexpr auto Vector2ToColor = Componentwise<Vector2, Color>;
constexpr auto Vector3ToColor = Componentwise<Vector3, Color>;
constexpr auto Vector4ToColor = Componentwise<Vector4, Color>;
constexpr auto RectToColor = Componentwise<Rect, Color>;
constexpr auto QuaternionToColor = Componentwise<Quaternion, Color>;
constexpr auto Vector3ToVector2 = Componentwise<Vector3, Vector2>;
constexpr auto Vector4ToVector2 = Componentwise<Vector4, Vector2>;
constexpr auto QuaternionToVector2 = Componentwise<Quaternion, Vector2>;
constexpr auto RectToVector2 = Componentwise<Rect, Vector2>;
constexpr auto ColorToVector2 = Componentwise<Color, Vector2>;
constexpr auto Vector2ToVector3 = Componentwise<Vector2, Vector3>;
constexpr auto Vector4ToVector3 = Componentwise<Vector4, Vector3>;
constexpr auto QuaternionToVector3 = Componentwise<Quaternion, Vector3>;
constexpr auto RectToVector3 = Componentwise<Rect, Vector3>;
constexpr auto ColorToVector3 = Componentwise<Color, Vector3>;
constexpr auto Vector2ToVector4 = Componentwise<Vector2, Vector4>;
constexpr auto Vector3ToVector4 = Componentwise<Vector3, Vector4>;
constexpr auto QuaternionToVector4 = Componentwise<Quaternion, Vector4>;
constexpr auto RectToVector4 = Componentwise<Rect, Vector4>;
constexpr auto ColorToVector4 = Componentwise<Color, Vector4>;
constexpr auto Vector2ToRect = Componentwise<Vector2, Rect>;
constexpr auto Vector3ToRect = Componentwise<Vector3, Rect>;
constexpr auto QuaternionToRect = Componentwise<Quaternion, Rect>;
constexpr auto Vector4ToRect = Componentwise<Vector4, Rect>;
constexpr auto ColorToRect = Componentwise<Color, Rect>;
constexpr auto Vector2ToQuaternion = Componentwise<Vector2, Quaternion>;
constexpr auto Vector3ToQuaternion = Componentwise<Vector3, Quaternion>;
constexpr auto Vector4ToQuaternion = Componentwise<Vector4, Quaternion>;
constexpr auto RectToQuaternion = Componentwise<Rect, Quaternion>;
constexpr auto ColorToQuaternion = Componentwise<Color, Quaternion>;

template <class T>
std::type_index Key() {
    return typeid(T);
}

// --- Default values ----------------------------------------------------------------------------------

// The all-zero value of each value type the framework knows (a zero quaternion, not the identity).
const std::unordered_map<std::type_index, std::any>& ZeroValues() {
    // Each box must hold exactly the type of its key, because any_cast does not convert. A plain 0
    // under the int16_t key would be boxed as an int, and reading it back as int16_t would throw;
    // hence the explicitly typed zeros.
    static const std::unordered_map<std::type_index, std::any> zeros = {
        {Key<int>(), 0},
        {Key<float>(), 0.0f},
        {Key<double>(), 0.0},
        {Key<std::int16_t>(), std::int16_t{0}},
        {Key<std::int64_t>(), std::int64_t{0}},
        {Key<Byte>(), Byte{0}},
        {Key<long double>(), 0.0L},
        {Key<bool>(), false},
        {Key<char>(), '\0'},
        {Key<std::uint32_t>(), std::uint32_t{0}},
        {Key<std::uint16_t>(), std::uint16_t{0}},
        {Key<std::uint64_t>(), std::uint64_t{0}},
        {Key<std::chrono::system_clock::time_point>(), std::chrono::system_clock::time_point{}},
        {Key<Vector2>(), Vector2{}},
        {Key<Vector3>(), Vector3{}},
        {Key<Vector4>(), Vector4{}},
        {Key<Color>(), Color{}},
        {Key<Quaternion>(), Quaternion{0, 0, 0, 0}},
        {Key<Rect>(), Rect{}},
    };
    return zeros;
}

// --- Generic methods ---------------------------------------------------------------------------------
// Looked up by name, as the run time's generic methods are, and made for a type when called.

struct GenericMethod {
    std::string name;
    MemberFlags flags;
    // The target type arrives as a run-time value instead of a template argument, so all generic
    // methods share this one signature.
    std::function<std::any(std::type_index target, const std::any& argument)> invoke;
};

// Declared ahead because _CastIEnumerable and State both refer to it, while its body needs the
// converter tables that State holds.
std::any _TryCastObject(std::type_index target, const std::any& value);

// A boxed std::vector<std::any> with every element cast to `target` (elements that cannot be cast
// become empty); anything else gives an empty value.
std::any _CastIEnumerable(std::type_index target, const std::any& enumerable) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. Only a vector of
    // std::any matches; a std::vector<int> counts as something else and gives an empty result.
    const auto* items = std::any_cast<std::vector<std::any>>(&enumerable);
    if (!items) return {};
    std::vector<std::any> cast;
    cast.reserve(items->size());
    // Failed elements are kept as empty boxes, so size and positions match the input. With int as
    // target, the boxes 2.9f, a string and true become 2, empty and 1.
    for (const std::any& item : *items) cast.push_back(_TryCastObject(target, item));
    return cast;
}

// The second parameter is there only to fit GenericMethod::invoke. An unlisted type, std::string
// for instance, gives an empty box, which differs from a box holding zero.
std::any _GetDefaultValueOf(std::type_index type, const std::any&) {
    const auto& zeros = ZeroValues();
    const auto found = zeros.find(type);
    return found == zeros.end() ? std::any() : found->second;
}

}  // namespace

// --- State -------------------------------------------------------------------------------------------

struct ReflectionUtils::State {
    // Together with std::equal_to<> this marker lets the cache be searched with a string_view
    // without building a std::string first; the container needs both to be transparent.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Keyed by the name as the caller wrote it, so one type can be stored under several names.
    // Names that were not found are not stored.
    std::unordered_map<std::string, Type, NameHash, std::equal_to<>> cache;
    std::unordered_map<Type, std::unique_ptr<TypeInformation>> cachedTypes;

    // In these tables the member name gives the target and the key the source type. The scalar
    // tables accept bool, int, float and Byte only, so a boxed double has no entry.
    const ConverterTable BoolConverter = {
        {Key<bool>(), Identity<bool>}, {Key<int>(), IntToBool}, {Key<float>(), FloatToBool}, {Key<Byte>(), ByteToBool}};
    const ConverterTable FloatConverter = {{Key<float>(), Identity<float>},
                                           {Key<int>(), IntToFloat},
                                           {Key<Byte>(), ByteToFloat},
                                           {Key<bool>(), BoolToFloat}};
    const ConverterTable IntConverter = {
        {Key<int>(), Identity<int>}, {Key<float>(), FloatToInt}, {Key<bool>(), BoolToInt}, {Key<Byte>(), ByteToInt}};
    const ConverterTable Vector2Converter = {
        {Key<Vector2>(), Identity<Vector2>},      {Key<Vector3>(), Vector3ToVector2},
        {Key<Vector4>(), Vector4ToVector2},       {Key<Color>(), ColorToVector2},
        {Key<Quaternion>(), QuaternionToVector2}, {Key<Rect>(), RectToVector2}};
    const ConverterTable Vector3Converter = {
        {Key<Vector3>(), Identity<Vector3>},      {Key<Vector2>(), Vector2ToVector3},
        {Key<Vector4>(), Vector4ToVector3},       {Key<Color>(), ColorToVector3},
        {Key<Quaternion>(), QuaternionToVector3}, {Key<Rect>(), RectToVector3}};
    const ConverterTable Vector4Converter = {
        {Key<Vector4>(), Identity<Vector4>},      {Key<Vector2>(), Vector2ToVector4},
        {Key<Vector3>(), Vector3ToVector4},       {Key<Color>(), ColorToVector4},
        {Key<Quaternion>(), QuaternionToVector4}, {Key<Rect>(), RectToVector4}};
    const ConverterTable ColorConverter = {{Key<Color>(), Identity<Color>},        {Key<Vector2>(), Vector2ToColor},
                                           {Key<Vector3>(), Vector3ToColor},       {Key<Vector4>(), Vector4ToColor},
                                           {Key<Quaternion>(), QuaternionToColor}, {Key<Rect>(), RectToColor}};
    const ConverterTable QuaternionConverter = {
        {Key<Quaternion>(), Identity<Quaternion>}, {Key<Vector2>(), Vector2ToQuaternion},
        {Key<Vector3>(), Vector3ToQuaternion},     {Key<Vector4>(), Vector4ToQuaternion},
        {Key<Color>(), ColorToQuaternion},         {Key<Rect>(), RectToQuaternion}};
    const ConverterTable RectConverter = {{Key<Rect>(), Identity<Rect>},   {Key<Vector2>(), Vector2ToRect},
                                          {Key<Vector3>(), Vector3ToRect}, {Key<Vector4>(), Vector4ToRect},
                                          {Key<Color>(), ColorToRect},     {Key<Quaternion>(), QuaternionToRect}};

    // Members are initialized in the order they are declared, and the next ones depend on it:
    // genericMethods copies s_flags, and the FindGeneric calls after it read both. Moving any of
    // them up would read members not yet constructed.
    const MemberFlags s_flags =
        MemberFlags::Instance | MemberFlags::Static | MemberFlags::Public | MemberFlags::NonPublic;
    const std::vector<GenericMethod> genericMethods = {
        {"_CastIEnumerable", s_flags, _CastIEnumerable},
        {"_TryCastObject", s_flags, _TryCastObject},
        {"_GetDefaultValueOf", s_flags, _GetDefaultValueOf},
    };
    // These point into genericMethods, which is const and therefore never reallocates. The text
    // must match a name in that list, or the pointer is null; TypeInformation calls through
    // s_defaultValueMethod without checking it.
    const GenericMethod* s_iEnumerableToArrayMethod = FindGeneric("_CastIEnumerable");
    const GenericMethod* s_explicitCastMethod = FindGeneric("_TryCastObject");
    const GenericMethod* s_defaultValueMethod = FindGeneric("_GetDefaultValueOf");

    // Being optional, it tells "not loaded yet" apart from "loaded, but no modules". Entry i here
    // and entry i of s_assemblies are the same module, and Resolve uses the shared index to get
    // from one to the other.
    std::optional<std::vector<std::string>> s_assemblyNames;  // full names; none until LoadAssemblies
    std::vector<std::string> s_assemblies;                    // the registry's names, same order

    // Built in: the run time's primitive kinds, text, time points, and one-dimensional arrays and
    // lists of them (both std::vector here).
    const std::unordered_set<std::type_index> s_builtinTypes = BuiltinTypes();
    const std::type_index s_listType = typeid(std::vector<std::any>);
    const std::type_index s_dictionaryType = typeid(std::map<std::any, std::any>);

    // Takes the first method with this name that has at least one flag in common with s_flags.
    const GenericMethod* FindGeneric(std::string_view name) const {
        for (const GenericMethod& method : genericMethods)
            if (method.name == name && (static_cast<int>(method.flags) & static_cast<int>(s_flags)) != 0)
                return &method;
        return nullptr;
    }

    static std::unordered_set<std::type_index> BuiltinTypes() {
        std::unordered_set<std::type_index> types;
        // Registers both T and std::vector<T>. T cannot be deduced from an empty argument list,
        // which is why the calls below spell out operator().
        const auto add = [&types]<class T>() {
            types.insert(typeid(T));
            types.insert(typeid(std::vector<T>));
        };
        add.operator()<std::int32_t>();
        add.operator()<float>();
        add.operator()<double>();
        add.operator()<std::int16_t>();
        add.operator()<std::int64_t>();
        add.operator()<Byte>();
        add.operator()<long double>();
        add.operator()<bool>();
        add.operator()<std::string>();
        add.operator()<char>();
        add.operator()<std::ostringstream>();
        add.operator()<std::chrono::system_clock::time_point>();
        add.operator()<std::uint32_t>();
        add.operator()<std::uint16_t>();
        // On many platforms this is the same type as uint64_t; the set then ignores the second
        // insertion.
        add.operator()<std::uintptr_t>();
        add.operator()<std::uint64_t>();
        return types;
    }
};

// Built on the first call, so it works whatever order static objects start in. State's own
// initializers must not call this function, because re-entering the initialization of a local
// static is undefined.
ReflectionUtils::State& ReflectionUtils::state() {
    static State s;
    return s;
}

namespace {
// The converter table for a target kind, or nullptr.
const ReflectionUtils::ConverterTable* TableFor(std::type_index target) {
    // Holds functions rather than table addresses, so State is reached only when a table is
    // actually looked up. A new target type needs a table in State, its accessor and an entry
    // here.
    static const std::unordered_map<std::type_index, const ReflectionUtils::ConverterTable* (*)()> tables = {
        {Key<bool>(), [] { return &ReflectionUtils::BoolConverter(); }},
        {Key<float>(), [] { return &ReflectionUtils::FloatConverter(); }},
        {Key<int>(), [] { return &ReflectionUtils::IntConverter(); }},
        {Key<Vector2>(), [] { return &ReflectionUtils::Vector2Converter(); }},
        {Key<Vector3>(), [] { return &ReflectionUtils::Vector3Converter(); }},
        {Key<Vector4>(), [] { return &ReflectionUtils::Vector4Converter(); }},
        {Key<Color>(), [] { return &ReflectionUtils::ColorConverter(); }},
        {Key<Quaternion>(), [] { return &ReflectionUtils::QuaternionConverter(); }},
        {Key<Rect>(), [] { return &ReflectionUtils::RectConverter(); }},
    };
    const auto found = tables.find(target);
    return found == tables.end() ? nullptr : found->second();
}

// `value` as `target` through the conversion tables; itself when it already is one; else empty.
std::any _TryCastObject(std::type_index target, const std::any& value) {
    if (!value.has_value()) return {};
    // Also lets types without a table through unchanged, such as a std::string asked for as
    // std::string.
    if (std::type_index(value.type()) == target) return value;
    const ReflectionUtils::ConverterTable* table = TableFor(target);
    if (!table) return {};
    // A boxed Byte 200 with target float finds FloatConverter, then ByteToFloat, and gives 200.0f.
    // A boxed double finds the same table but no entry and gives an empty box: an unsupported pair
    // is reported that way and not by an exception.
    const auto converter = table->find(value.type());
    return converter == table->end() ? std::any() : converter->second(value);
}
}  // namespace

const ReflectionUtils::ConverterTable& ReflectionUtils::BoolConverter() { return state().BoolConverter; }
const ReflectionUtils::ConverterTable& ReflectionUtils::FloatConverter() { return state().FloatConverter; }
const ReflectionUtils::ConverterTable& ReflectionUtils::IntConverter() { return state().IntConverter; }
const ReflectionUtils::ConverterTable& ReflectionUtils::Vector2Converter() { return state().Vector2Converter; }
const ReflectionUtils::ConverterTable& ReflectionUtils::Vector3Converter() { return state().Vector3Converter; }
const ReflectionUtils::ConverterTable& ReflectionUtils::Vector4Converter() { return state().Vector4Converter; }
const ReflectionUtils::ConverterTable& ReflectionUtils::ColorConverter() { return state().ColorConverter; }
const ReflectionUtils::ConverterTable& ReflectionUtils::QuaternionConverter() { return state().QuaternionConverter; }
const ReflectionUtils::ConverterTable& ReflectionUtils::RectConverter() { return state().RectConverter; }

// --- Modules -----------------------------------------------------------------------------------------

std::string ReflectionUtils::FullModuleName(std::string_view module) {
    // The suffix contains a comma, so passing a full name in again returns it unchanged.
    if (module.find(',') != std::string_view::npos) return std::string(module);  // already a full name
    return std::string(module) + std::string(kModuleSuffix);
}

// Takes the module list once; modules registered after the first call do not appear in it.
void ReflectionUtils::LoadAssemblies() {
    State& s = state();
    if (s.s_assemblyNames) return;
    s.s_assemblies = engine::TypeRegistry::Instance().modules();
    std::vector<std::string> names;
    names.reserve(s.s_assemblies.size());
    for (const std::string& module : s.s_assemblies) names.push_back(FullModuleName(module));
    // Set last, since its presence marks the load as done: if building the names throws, the next
    // call starts over.
    s.s_assemblyNames = std::move(names);
}

const std::vector<std::string>& ReflectionUtils::LoadedModuleNames() {
    LoadAssemblies();
    return *state().s_assemblyNames;
}

// --- Finding types -----------------------------------------------------------------------------------

namespace {
// Strips spaces only, not tabs. The result is a view into the caller's text and must not outlive
// it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}
}  // namespace

// Expects "Type,Module" with the module's full name, and LoadAssemblies to have run, since the
// name list is dereferenced unchecked. Malformed text throws std::invalid_argument; a well-formed
// name that matches nothing gives nullptr.
ReflectionUtils::Type ReflectionUtils::Resolve(std::string_view qualifiedName) {
    // The type name ends at the first comma outside generic brackets.
    int depth = 0;
    std::size_t comma = std::string_view::npos;
    // In "Map[A,B],Core, Version=1" the comma at index 5 is at depth 1 and is skipped; the one at
    // index 8 ends the loop. The type is then "Map[A,B]" and the module "Core, Version=1", with
    // its own comma intact.
    for (std::size_t i = 0; i < qualifiedName.size() && comma == std::string_view::npos; ++i) {
        const char c = qualifiedName[i];
        if (c == '[') ++depth;
        if (c == ']' && --depth < 0) throw std::invalid_argument("unbalanced ']' in the type name");
        if (c == ',' && depth == 0) comma = i;
    }
    if (depth != 0) throw std::invalid_argument("unbalanced '[' in the type name");
    const std::string_view typeName = Trim(qualifiedName.substr(0, comma));
    if (typeName.empty()) throw std::invalid_argument("the type name is empty");
    // Checked after the validation above, so a malformed name throws even when it has no module
    // part.
    if (comma == std::string_view::npos) return nullptr;
    const std::string_view moduleName = Trim(qualifiedName.substr(comma + 1));

    const State& s = state();
    const std::string* module = nullptr;
    for (std::size_t i = 0; i < s.s_assemblyNames->size(); ++i)
        if ((*s.s_assemblyNames)[i] == moduleName) module = &s.s_assemblies[i];
    if (!module) return nullptr;
    const engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    const engine::TypeInfo* found = registry.Find(typeName);
    // The registry's lookup by name ignores modules, so its answer counts only if it comes from
    // the requested one.
    if (found && found->module == *module) return found;
    if (!found) return nullptr;
    // Another module registered the same name first: look in this one.
    for (const engine::TypeInfo* type : registry.TypesOf(*module))
        if (type->fullName == typeName) return type;
    return nullptr;
}

// False means only that no search for this exact name has succeeded so far, not that the type
// doesn't exist.
bool ReflectionUtils::IsCached(std::string_view name) { return state().cache.find(name) != state().cache.end(); }

ReflectionUtils::Type ReflectionUtils::FindType(std::string_view name) {
    State& s = state();
    if (const auto hit = s.cache.find(name); hit != s.cache.end()) return hit->second;
    LoadAssemblies();
    try {
        Type found = nullptr;
        // First pass: the name is taken as complete and tried in each module in registry order. If
        // several modules have it, the first one wins.
        for (const std::string& module : *s.s_assemblyNames) {
            std::string qualified;
            qualified.reserve(name.size() + 1 + module.size());
            qualified.append(name).append(",").append(module);
            if ((found = Resolve(qualified))) break;
        }
        if (!found) {
            for (const std::string& module : *s.s_assemblyNames) {
                const std::string shortName = module.substr(0, module.find(','));
                const std::string texts[] = {shortName, std::string(name), module};
                if ((found = Resolve(CompositeFormat(kRelativeFormat, texts)))) break;
            }
        }
        // Failures are left out, so each later request for an unknown name repeats both passes and
        // can succeed once the type is registered in a known module.
        if (found) s.cache.emplace(std::string(name), found);
        return found;
    } catch (const std::exception& error) {
        // Bad syntax throws on the first module tried, so it ends the whole search with one log
        // entry rather than one per module. An ordinary miss returns nullptr without logging.
        const std::string texts[] = {std::string(name), error.what()};
        engine::Debug::LogError(CompositeFormat(kCantFind, texts));
        return nullptr;
    }
}

// --- Member records ----------------------------------------------------------------------------------

ReflectionUtils::TypeInformation::TypeInformation(Type described) : type(described) {
    State& s = state();
    isBuiltin = s.s_builtinTypes.contains(type->type);
    // The type's own members first, then each base's.
    for (const engine::TypeInfo* t = type; t; t = t->base()) {
        // The record keeps pointers to the registry's own entries, so those lists must not be
        // changed or moved while records exist.
        for (const engine::MethodInfo& m : t->methods) methods.push_back(&m);
        for (const engine::FieldInfo& f : t->fields) fields.push_back(&f);
        for (const engine::PropertyInfo& p : t->properties) properties.push_back(&p);
    }
    extensionMethods = GetExtensionMethods();
    // Repeated method names, as with overloads and overrides, are accepted, unlike repeated field
    // and property names below.
    for (const engine::MethodInfo* m : methods) methodsCache.emplace(m->name, m);
    // A field redeclared under the same name as one in a base also counts as a duplicate, because
    // the list spans the whole chain. The exception makes CacheTypeIfNot return false, so such a
    // type gets no record at all.
    for (const engine::FieldInfo* f : fields)
        if (!fieldsCache.emplace(f->name, f).second)
            throw std::invalid_argument("two fields are named " + f->name + " in " + type->fullName);
    for (const engine::PropertyInfo* p : properties)
        if (!propertiesCache.emplace(p->name, p).second)
            throw std::invalid_argument("two properties are named " + p->name + " in " + type->fullName);
    // Components are reference types: their default is none.
    if (!type->isComponent) defaultValue = s.s_defaultValueMethod->invoke(type->type, {});
}

std::vector<const ExtensionMethodInfo*> ReflectionUtils::TypeInformation::GetExtensionMethods() const {
    // A record can be requested before any FindType call; without this the module list would still
    // be empty and no extensions would be found.
    LoadAssemblies();
    std::vector<const ExtensionMethodInfo*> found;
    const engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    // Walks the registry's own module names, not the full ones. Extensions are found only through
    // registered declaring types, and the extended type must match exactly: one written for a base
    // is not listed for a derived type.
    for (const std::string& module : state().s_assemblies)
        for (const engine::TypeInfo* declaring : registry.TypesOf(module))
            for (const ExtensionMethodInfo* method : ExtensionMethods::Of(declaring->fullName))
                if (method->extendedType == type->type) found.push_back(method);
    return found;
}

// True means a record exists, old or new. The type must not be null, since the constructor
// dereferences it.
bool ReflectionUtils::CacheTypeIfNot(Type type) {
    State& s = state();
    if (s.cachedTypes.contains(type)) return true;
    try {
        // The record is fully built before emplace is called, so an exception from its constructor
        // leaves the map unchanged.
        s.cachedTypes.emplace(type, std::make_unique<TypeInformation>(type));
        return true;
    } catch (const std::invalid_argument&) {
        return false;  // nothing stored: the next call tries again
    }
}

const ReflectionUtils::TypeInformation* ReflectionUtils::GetTypeInformation(Type type) {
    // The null test must come first, as it keeps a null type away from CacheTypeIfNot. The
    // returned record stays owned by the cache, so callers must not delete it.
    if (!type || !CacheTypeIfNot(type)) return nullptr;
    return state().cachedTypes.at(type).get();
}

// Finds inherited properties too, since the record covers the base chain. Null can mean a null
// type, a type whose record could not be built, or no property of that name.
const engine::PropertyInfo* ReflectionUtils::GetCachedProperty(Type type, std::string_view name) {
    const TypeInformation* record = GetTypeInformation(type);
    if (!record) return nullptr;
    const auto found = record->propertiesCache.find(std::string(name));
    return found == record->propertiesCache.end() ? nullptr : found->second;
}

}  // namespace VeyraEngine::Utils
