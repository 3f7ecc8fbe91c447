/*
 * Picks at compile time, by a field's type, how it is filled from a DataValue and how its
 * references are redirected after a copy. Read converts the value or throws DataError, which
 * travels up to the nearest enclosing list, where it costs one element. Remap changes something
 * only where a Ref can be reached: lists pass it on to their elements, structs go to the
 * type-erased functions in detail, and plain values and shared assets ignore it.
 */
#pragma once
// Reading a scene-set field from data, and remapping the references a field holds when a template
// is copied. One codec per kind of field type; registered structs are read field by field.
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/DataValue.h"
#include "engine/data/LoadContext.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

namespace detail {
void ReadStruct(void* target, std::type_index type, const DataValue& value, LoadContext& ctx);
void RemapStruct(void* target, std::type_index type, const RemapFn& remap);
float ReadFloat(const DataValue& v);
Color ReadColor(const DataValue& v);  // [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA"
std::vector<float> ReadFloats(const DataValue& v, std::size_t count);
}  // namespace detail

// Registered structs (and anything without a codec of its own).
template <class T, class = void>
struct FieldCodec {
    // The template's type ends here: from this point the struct is an untyped pointer plus its
    // type_index, so the two must always describe the same object.
    static void Read(T& v, const DataValue& d, LoadContext& c) { detail::ReadStruct(&v, typeid(T), d, c); }
    static void Remap(T& v, const RemapFn& f) { detail::RemapStruct(&v, typeid(T), f); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
    static void Read(T& v, const DataValue& d, LoadContext&) {
        // bool is tested first because it also counts as integral and would otherwise be read as a
        // number. For an unsigned 8-bit field 255.9 is cut to 255 and 256 throws; a float field
        // refuses 1e39 instead of storing infinity.
        if constexpr (std::is_same_v<T, bool>) v = d.asBool();
        else if constexpr (std::is_enum_v<T>) v = static_cast<T>(d.asInt());
        else if constexpr (std::is_integral_v<T>) v = d.asWhole<T>();
        else v = static_cast<T>(d.asNumber(static_cast<double>(std::numeric_limits<T>::max())));
    }
    static void Remap(T&, const RemapFn&) {}
};

template <>
struct FieldCodec<std::string> {
    static void Read(std::string& v, const DataValue& d, LoadContext&) {
        // Null gives an empty string, while a number or other kind still throws in asString.
        v = d.isNull() ? std::string() : d.asString();
    }
    static void Remap(std::string&, const RemapFn&) {}
};

template <>
struct FieldCodec<Vector2> {
    static void Read(Vector2& v, const DataValue& d, LoadContext&) {
        // The elements are indexed unchecked, here and in the codecs below, so ReadFloats must
        // return at least the count it is asked for.
        auto f = detail::ReadFloats(d, 2);
        v = {f[0], f[1]};
    }
    static void Remap(Vector2&, const RemapFn&) {}
};

template <>
struct FieldCodec<Vector3> {
    static void Read(Vector3& v, const DataValue& d, LoadContext&) {
        auto f = detail::ReadFloats(d, 3);
        v = {f[0], f[1], f[2]};
    }
    static void Remap(Vector3&, const RemapFn&) {}
};

template <>
struct FieldCodec<Vector4> {
    static void Read(Vector4& v, const DataValue& d, LoadContext&) {
        auto f = detail::ReadFloats(d, 4);
        v = {f[0], f[1], f[2], f[3]};
    }
    static void Remap(Vector4&, const RemapFn&) {}
};

template <>
struct FieldCodec<Rect> {
    static void Read(Rect& v, const DataValue& d, LoadContext&) {
        auto f = detail::ReadFloats(d, 4);
        v = {f[0], f[1], f[2], f[3]};
    }
    static void Remap(Rect&, const RemapFn&) {}
};

// Written as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
    static void Read(Quaternion& v, const DataValue& d, LoadContext&) {
        auto f = detail::ReadFloats(d, 3);
        v = Quaternion::Euler(f[0], f[1], f[2]);
    }
    static void Remap(Quaternion&, const RemapFn&) {}
};

template <>
struct FieldCodec<Color> {
    static void Read(Color& v, const DataValue& d, LoadContext&) { v = detail::ReadColor(d); }
    static void Remap(Color&, const RemapFn&) {}
};

// A reference to a scene object or one of its components.
template <class T>
struct FieldCodec<Ref<T>> {
    // Data may name an object or any component on it. An exact match wins; otherwise the search
    // goes through the owning object, so naming one component can yield its sibling of type T.
    // Null means no input or no such component.
    static T* Cast(Object* o) {
        if (!o) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            if (auto* go = dynamic_cast<GameObject*>(o)) return go;
            if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
            return nullptr;
        } else {
            if (auto* t = dynamic_cast<T*>(o)) return t;
            if (auto* go = dynamic_cast<GameObject*>(o)) return go->template GetComponent<T>();
            if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject().template GetComponent<T>();
            return nullptr;
        }
    }
    static void Read(Ref<T>& v, const DataValue& d, LoadContext& c) {
        if (d.isNull()) {
            v.reset();
            return;
        }
        Object* o = c.Resolve(d);
        T* t = Cast(o);
        // Only an object that was found but has no T is an error here; a null from Resolve leaves
        // the reference empty.
        if (o && !t) d.Fail("the referenced object is not a " + std::string(typeid(T).name()));
        v = Ref<T>(t);
    }
    static void Remap(Ref<T>& v, const RemapFn& f) {
        // The mapped object goes through Cast again because f deals in plain Objects. An empty
        // reference never reaches f.
        if (T* t = v.get()) v = Ref<T>(Cast(f(t)));
    }
};

// A shared asset (sprite, material, clip, text...), by resource path.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& v, const DataValue& d, LoadContext& c) {
        // The cast is unchecked, so LoadAsset must return an asset that really is of the type
        // passed to it.
        v = d.isNull() ? nullptr : std::static_pointer_cast<T>(c.LoadAsset(typeid(T), d));
    }
    static void Remap(std::shared_ptr<T>&, const RemapFn&) {}
};

template <class T>
struct FieldCodec<std::vector<T>> {
    // A bad element is reported and left out; the good ones are kept in order.
    static void Read(std::vector<T>& v, const DataValue& d, LoadContext& c) {
        v.clear();
        if (d.isNull()) return;
        const std::size_t n = d.size();
        v.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            // Made afresh for each element, so a read that fails halfway leaves nothing behind for
            // the next. Skipping closes the gap: [1, "x", 3] read as ints gives {1, 3}, with 3 at
            // index 1.
            T item{};
            try {
                FieldCodec<T>::Read(item, d[i], c);
            } catch (const DataError& e) {
                Debug::LogError(e.what());
                continue;
            }
            v.push_back(std::move(item));
        }
    }
    static void Remap(std::vector<T>& v, const RemapFn& f) {
        for (auto& item : v) FieldCodec<T>::Remap(item, f);
    }
};

}  // namespace engine
