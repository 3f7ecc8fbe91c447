/*
 * Turns C++ classes into TypeInfo entries that loading code can use by name. A Register function
 * fills in the type's identity, adds it to the TypeRegistry, then runs the caller's describe
 * function on a TypeBuilder, which appends members to the entry already stored there. Members are
 * kept as closures over member pointers that take their owner as a plain void pointer. Nothing
 * checks or adjusts that pointer, so it must be the address of the T itself.
 */
#pragma once
// Registering a type: in the type's source file,
//
//   namespace {
//   const bool registered = engine::RegisterComponent<GameManager, engine::MonoBehaviour>(
//       "Zelvo.Wibblo.GameManager", "Zelvo.Wibblo", [](auto& t) {
//           t.Field("circleTemplate", &GameManager::circleTemplate);
//           t.Routine("_Start", &GameManager::_Start);
//           t.Method("InstantiateCircle", &GameManager::InstantiateCircle);
//       });
//   }
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/data/FieldCodec.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

// Holds only a reference to the TypeInfo, so the entry must stay in place while describe runs.
// Calls that add something return the builder and can be chained.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        // M comes from the member pointer and picks the FieldCodec, so a field whose type has no
        // usable codec fails to compile here.
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = typeid(M).name();
        f.read = [member](void* owner, const DataValue& d, LoadContext& c) {
            FieldCodec<M>::Read(static_cast<T*>(owner)->*member, d, c);
        };
        f.remap = [member](void* owner, const RemapFn& r) { FieldCodec<M>::Remap(static_cast<T*>(owner)->*member, r); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class R>
    TypeBuilder& Method(std::string name, R (T::*method)()) {
        // The member's return value is dropped, whatever R is.
        MethodInfo m;
        m.name = std::move(name);
        m.call = [method](void* owner) { (static_cast<T*>(owner)->*method)(); };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    template <class R>
    TypeBuilder& Method(std::string name, R (T::*method)(const std::string&)) {
        // Fills callWithText instead of call, which is how a caller can tell the two kinds apart.
        MethodInfo m;
        m.name = std::move(name);
        m.callWithText = [method](void* owner, const std::string& text) { (static_cast<T*>(owner)->*method)(text); };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    // The argument names an asset by resource path.
    template <class R, class A>
    TypeBuilder& Method(std::string name, R (T::*method)(const std::shared_ptr<A>&)) {
        MethodInfo m;
        m.name = std::move(name);
        // The asset is looked up at each call, not at registration. A path that finds nothing
        // passes a null pointer to the method.
        m.callWithText = [method](void* owner, const std::string& path) {
            (static_cast<T*>(owner)->*method)(Resources::Load<A>(path));
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    TypeBuilder& Routine(std::string name, FrameTask (T::*routine)()) {
        info_.routines.push_back(
            {std::move(name), [routine](void* owner) { return (static_cast<T*>(owner)->*routine)(); }});
        return *this;
    }

    // Records names only; no way to read or write the property is stored.
    TypeBuilder& Property(std::string name, std::string typeName) {
        info_.properties.push_back({std::move(name), std::move(typeName)});
        return *this;
    }

    TypeInfo& info() { return info_; }

private:
    TypeInfo& info_;
};

template <class T, class Base = void, class Fn>
bool RegisterComponent(std::string fullName, std::string module, Fn&& describe) {
    TypeInfo info;
    info.fullName = std::move(fullName);
    info.module = std::move(module);
    info.type = typeid(T);
    info.isComponent = true;
    if constexpr (!std::is_void_v<Base>) info.baseType = typeid(Base);
    // An abstract type gets no create function, and SceneLoader then refuses a component entry
    // naming it.
    if constexpr (!std::is_abstract_v<T>) {
        info.create = [] { return std::unique_ptr<Component>(new T()); };
        // A type that cannot be copied is cloned as a newly made T, so none of the source's values
        // carry over.
        if constexpr (std::is_copy_constructible_v<T>)
            info.clone = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
        else info.clone = [](const Component&) { return std::unique_ptr<Component>(new T()); };
    }
    // Added first, because the builder must write to the registry's entry and not to the local
    // that was moved from.
    TypeBuilder<T> builder(TypeRegistry::Instance().Add(std::move(info)));
    describe(builder);
    return true;
}

// A plain data type (a table row, a value type) that scenes and reflection can name.
template <class T, class Fn>
bool RegisterType(std::string fullName, std::string module, Fn&& describe) {
    // No create function is set: such values are filled in place inside an object that already
    // exists.
    TypeInfo info;
    info.fullName = std::move(fullName);
    info.module = std::move(module);
    info.type = typeid(T);
    TypeBuilder<T> builder(TypeRegistry::Instance().Add(std::move(info)));
    describe(builder);
    return true;
}

template <class T>
bool RegisterType(std::string fullName, std::string module) {
    return RegisterType<T>(std::move(fullName), std::move(module), [](auto&) {});
}

}  // namespace engine
