#pragma once
// The type registry: every component (and every data type a scene can hold) registers once under
// its full dotted name. Scene loading, start-by-name, delayed calls and reflection all read it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/tasks/FrameTask.h"

namespace engine {

class Component;
class DataValue;
class LoadContext;

// Maps an object of the copied hierarchy to its copy (or returns the argument when not copied).
using RemapFn = std::function<class Object*(class Object*)>;

struct FieldInfo {
    std::string name;
    std::string typeName;  // C++ spelling of the field's type, for listings
    std::function<void(void* owner, const DataValue&, LoadContext&)> read;
    std::function<void(void* owner, const RemapFn&)> remap;  // empty when the field holds no references
};

struct MethodInfo {
    std::string name;
    std::function<void(void* owner)> call;  // empty for a method that takes an argument
    // A method of one argument, given as text: the text itself, or a resource path for an asset.
    std::function<void(void* owner, const std::string& argument)> callWithText;
};

struct RoutineInfo {
    std::string name;
    std::function<FrameTask(void* owner)> start;
};

struct PropertyInfo {
    std::string name;
    std::string typeName;
};

struct TypeInfo {
    std::string fullName;  // "Zelvo.Wibblo.GameManager"
    std::string module;    // the module (library) that registered it
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);  // resolved on use: registration order across files is unknown
    bool isComponent = false;
    std::function<std::unique_ptr<Component>()> create;                 // components only
    std::function<std::unique_ptr<Component>(const Component&)> clone;  // components only
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<RoutineInfo> routines;
    std::vector<PropertyInfo> properties;

    std::string_view shortName() const;
    const TypeInfo* base() const;
    bool IsA(std::string_view fullName) const;
    // Searches this type, then its bases.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    const RoutineInfo* FindRoutine(std::string_view name) const;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    TypeInfo& Add(TypeInfo info);
    // Gives a module its place in the load order (lower loads first); undeclared modules follow
    // in the order their first type registered.
    void DeclareModule(std::string fullName, int loadOrder);
    const TypeInfo* Find(std::string_view fullName) const;
    const TypeInfo* Find(std::type_index type) const;
    // Modules in the order their first type registered; types of one module in registration order.
    const std::vector<std::string>& modules() const { return modules_; }
    std::vector<const TypeInfo*> TypesOf(std::string_view module) const;
    std::vector<const TypeInfo*> all() const;

private:
    void SortModules();
    std::vector<std::unique_ptr<TypeInfo>> types_;
    // Look-ups by name and by type, run for every field of every object a scene builds; the
    // first type registered under a name or type is the one found.
    std::map<std::string, const TypeInfo*, std::less<>> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
    std::vector<std::string> modules_;
    std::vector<std::pair<std::string, int>> declared_;
};

}  // namespace engine
