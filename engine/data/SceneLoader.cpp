/*
 * Builds scenes and templates from JSON text. A Builder goes over the parsed document in two
 * passes: Build makes objects and components and collects their ids, then ReadFields fills in
 * component fields, so a reference may name something further down the file. The Builder is also
 * the LoadContext that field readers call for references and assets. A bad value throws DataError,
 * which is caught around the object, component or field it belongs to and logged, and loading goes
 * on with the rest. The DataValues are made from a pointer to the json document, which therefore
 * has to live until ReadFields is done.
 */
#include "engine/data/SceneLoader.h"

#include <cfloat>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"
#include "engine/data/DataValue.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/JsonText.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "engine/files/FileReader.h"
#include "engine/math/HexColor.h"

namespace engine {

using json = nlohmann::json;

namespace detail {

// Data holds no infinities: a number past float's range is an error of that value.
float ReadFloat(const DataValue& v) {
    const double d = v.asNumber();
    // Written as a negated comparison so that NaN fails too, as it compares false with everything.
    // 1e39 is a valid double but lies above FLT_MAX, about 3.4e38, and is refused before the cast.
    if (!(std::fabs(d) <= FLT_MAX)) v.Fail("number outside the float range");
    return static_cast<float>(d);
}

std::vector<float> ReadFloats(const DataValue& v, std::size_t count) {
    // A longer list is accepted and the values past count are ignored.
    if (!v.isArray() || v.size() < count) v.Fail("expected a list of " + std::to_string(count) + " numbers");
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) out[i] = ReadFloat(v[i]);
    return out;
}

Color ReadColor(const DataValue& v) {
    if (v.isString()) {
        const std::string s = v.asString();
        // Text without the leading '#' becomes nullopt and ends in the same error as bad digits.
        const auto color = s.starts_with('#') ? ParseHexColor(std::string_view(s).substr(1)) : std::nullopt;
        if (!color) v.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return *color;
    }
    if (!v.isArray() || v.size() < 3) v.Fail("expected a colour [r, g, b, a]");
    // Alpha is optional: [1, 0.5, 0] gives an opaque colour with alpha 1.
    return {ReadFloat(v[0]), ReadFloat(v[1]), ReadFloat(v[2]), v.size() > 3 ? ReadFloat(v[3]) : 1.0f};
}

void ReadStruct(void* target, std::type_index type, const DataValue& value, LoadContext& ctx) {
    const TypeInfo* info = TypeRegistry::Instance().Find(type);
    // Checked before null, so a type that was not registered is an error even when the data holds
    // no value for it.
    if (!info) value.Fail(std::string("no reader for values of type ") + type.name());
    // Null leaves the target as it was.
    if (value.isNull()) return;
    if (!value.isObject()) value.Fail("expected an object for " + info->fullName);
    // The data's keys drive the loop, so fields it does not name keep their present values. An
    // unknown key throws and ends the reading: fields before it are already set, those after it
    // are not.
    for (const std::string& key : value.keys()) {
        const FieldInfo* f = info->FindField(key);
        if (!f) value.member(key).Fail("unknown field of " + info->fullName);
        f->read(target, value.member(key), ctx);
    }
}

void RemapStruct(void* target, std::type_index type, const RemapFn& remap) {
    const TypeInfo* info = TypeRegistry::Instance().Find(type);
    if (!info) return;
    // Each TypeInfo lists only the fields registered for that class, so the base entries are
    // walked as well. The same target pointer goes to each of them.
    for (const TypeInfo* t = info; t; t = t->base())
        for (const FieldInfo& f : t->fields)
            if (f.remap) f.remap(target, remap);
}

}  // namespace detail

namespace {

// Returns the first match in the object's component order. IsA lets the name of a base type match
// too, so asking for a base can return a derived component.
Component* FindComponentOfType(GameObject& go, std::string_view typeName) {
    for (const auto& c : go.components()) {
        const Component& component = *c;
        // typeid on a reference to a polymorphic object gives its real class, not Component.
        const TypeInfo* t = TypeRegistry::Instance().Find(typeid(component));
        if (t && t->IsA(typeName)) return c.get();
    }
    return nullptr;
}

// Serves one file, as ids are valid only within it. A null scene means that a template is being
// built, which changes how Fresh makes objects and forbids copies of other templates.
class Builder final : public LoadContext {
public:
    Builder(World& world, Scene* scene, std::shared_ptr<const std::string> file)
        : world_(world), scene_(scene), file_(std::move(file)) {}

    // Pass 1: objects and components. Pass 2 (ReadFields): every field, now that all ids exist.
    GameObject* Build(const DataValue& obj, Transform* parent) {
        if (!obj.isObject()) {
            Report(obj, "expected an object entry");
            return nullptr;
        }
        GameObject* go = nullptr;
        try {
            go = obj.has("template") ? FromTemplate(obj) : Fresh(obj);
        } catch (const DataError& e) {
            Debug::LogError(e.what());
        }
        // Without an object there is nothing to attach to, so its components and children are
        // skipped as well.
        if (!go) return nullptr;
        if (parent) go->transform().SetParent(parent, false);
        // One try covers all these values, so the first bad one skips those below it. A faulty
        // "position" also leaves the id unrecorded, and references to that id then fail;
        // components and children are still built.
        try {
            if (obj.has("position")) go->transform().localPosition(ReadVec3(obj.member("position")));
            if (obj.has("rotation")) go->transform().localEulerAngles(ReadVec3(obj.member("rotation")));
            if (obj.has("scale")) go->transform().localScale(ReadVec3(obj.member("scale")));
            if (obj.has("tag")) go->tag(obj.member("tag").asString());
            if (obj.has("active")) go->SetActive(obj.member("active").asBool());
            // Objects and components share one id map. A repeated id replaces the earlier one
            // without a message.
            if (obj.has("id")) ids_[obj.member("id").asString()] = go;
        } catch (const DataError& e) {
            Debug::LogError(e.what());
        }
        const DataValue comps = obj.member("components");
        if (!comps.isNull()) {
            if (!comps.isArray()) Report(comps, "expected a list of components");
            else
                for (std::size_t i = 0; i < comps.size(); ++i) AddComponent(*go, comps[i]);
        }
        // The recursion is bounded by the parser's nesting limit of 128. Each generation uses two
        // levels, the object and its list, and a scene's first objects sit at level 3, so at most
        // 63 generations fit.
        const DataValue children = obj.member("children");
        if (!children.isNull()) {
            if (!children.isArray()) Report(children, "expected a list of children");
            else
                for (std::size_t i = 0; i < children.size(); ++i) Build(children[i], &go->transform());
        }
        // Only a scene's top objects can be kept; on a child the key is ignored. A value that is
        // not a boolean counts as false. The marking itself waits for ReadFields.
        if (!parent && scene_ && obj.member("keep").isBool() && obj.member("keep").asBool()) keep_.push_back(go);
        return go;
    }

    void ReadFields() {
        // Reading a reference may load a template, but that runs a Builder of its own, so this
        // list does not grow during the loop.
        for (auto& [component, type, fields] : pending_) {
            for (const std::string& key : fields.keys()) {
                const DataValue value = fields.member(key);
                const FieldInfo* f = type->FindField(key);
                if (!f) {
                    Report(value, "unknown field of " + type->fullName);
                    continue;
                }
                // Caught per field, so one bad value does not stop the component's other fields
                // from being read.
                try {
                    f->read(component, value, *this);
                } catch (const DataError& e) {
                    Debug::LogError(e.what());
                }
            }
        }
        pending_.clear();
        for (GameObject* go : keep_) WorldInternals(world_).MarkKept(*go);
    }

    Object* Resolve(const DataValue& v) override {
        try {
            return Find(v);
        } catch (const DataError& e) {
            // Recorded here and thrown on, so the handler in ReadFields logs the same text. A
            // failed reference thus leaves by exception and not as nullptr.
            world_.resources().unresolvedReferences.emplace_back(e.what());
            throw;
        }
    }

    std::shared_ptr<void> LoadAsset(std::type_index type, const DataValue& v) override {
        const std::string path = v.asString();
        auto asset = Resources::LoadAny(type, path);
        // LoadAny has already logged the cause; this error adds the place in the file that asked
        // for the asset.
        if (!asset) v.Fail("resource \"" + path + "\" not found");
        return asset;
    }

private:
    Object* Find(const DataValue& v) {
        if (!v.isObject()) v.Fail("expected a reference {\"ref\": id} or {\"template\": path}");
        Object* target = nullptr;
        // "ref" wins when both keys are present.
        if (v.has("ref")) {
            const std::string id = v.member("ref").asString();
            auto it = ids_.find(id);
            if (it == ids_.end()) v.Fail("no object or component with id \"" + id + "\" in this file");
            target = it->second;
        } else if (v.has("template")) {
            target = Resources::LoadTemplate(v.member("template").asString());
            if (!target) v.Fail("template not found");
        } else {
            v.Fail("expected a reference {\"ref\": id} or {\"template\": path}");
        }
        if (v.has("component")) {
            const std::string type = v.member("component").asString();
            GameObject* go = dynamic_cast<GameObject*>(target);
            // The id map holds only objects and components, so a target that is not a GameObject
            // must be a component. The search then runs on its owner: an id naming one component
            // can lead to another on the same object.
            if (!go) go = &static_cast<Component*>(target)->gameObject();
            target = FindComponentOfType(*go, type);
            if (!target) v.Fail("the object has no component " + type);
        }
        return target;
    }

    static Vector3 ReadVec3(const DataValue& v) {
        if (!v.isArray() || v.size() < 2) v.Fail("expected [x, y] or [x, y, z]");
        // z defaults to 0: [4, 2] becomes (4, 2, 0).
        return {detail::ReadFloat(v[0]), detail::ReadFloat(v[1]), v.size() > 2 ? detail::ReadFloat(v[2]) : 0.0f};
    }

    static void Report(const DataValue& v, const std::string& message) { Debug::LogError(v.where() + ": " + message); }

    GameObject* Fresh(const DataValue& obj) {
        std::string name = obj.has("name") ? obj.member("name").asString() : "GameObject";
        return scene_ ? WorldInternals(world_).NewObject(std::move(name), scene_)
                      : WorldInternals(world_).NewTemplate(std::move(name));
    }

    GameObject* FromTemplate(const DataValue& obj) {
        // Thrown to Build, which logs it and leaves this entry out with its children.
        if (!scene_) obj.Fail("templates cannot contain copies of other templates");
        GameObject* t = Resources::LoadTemplate(obj.member("template").asString());
        if (!t) obj.member("template").Fail("template not found");
        GameObject* go = Instantiate(*t);
        go->name(obj.has("name") ? obj.member("name").asString() : t->name());
        // Only the copy's top object is remembered. Entries under "children" are built as
        // additional objects and do not override the template's own children.
        fromTemplate_.insert(go);
        return go;
    }

    void AddComponent(GameObject& go, const DataValue& entry) {
        try {
            if (!entry.isObject()) entry.Fail("expected a component entry");
            const std::string typeName = entry.member("type").asString();
            const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
            if (!type || !type->isComponent) entry.member("type").Fail("unknown component type " + typeName);
            // On a copy of a template, an entry of a type it already has overrides that component's fields.
            Component* c = IsFromTemplate(go) ? FindComponentOfType(go, typeName) : nullptr;
            // On a fresh object this is reached with null each time, so two entries of one type
            // give two components. On a copy, both entries would change the same component.
            if (!c) {
                if (!type->create) entry.Fail("component type " + typeName + " cannot be created");
                c = go.Attach(type->create());
            }
            if (entry.has("enabled"))
                if (auto* b = dynamic_cast<Behaviour*>(c)) b->enabled(entry.member("enabled").asBool());
            if (entry.has("id")) ids_[entry.member("id").asString()] = c;
            const DataValue fields = entry.member("fields");
            if (!fields.isNull()) {
                if (!fields.isObject()) fields.Fail("expected an object of fields");
                // The type is taken from the component itself and not from the entry: an override
                // may name a base type and match a derived component, whose own fields must then
                // be found.
                pending_.push_back({c, TypeRegistry::Instance().Find(typeid(*c)), fields});
            }
        } catch (const DataError& e) {
            // Only this entry is given up. If the failure came after Attach, the component stays
            // on the object without its fields being queued.
            Debug::LogError(e.what());
        }
    }

    bool IsFromTemplate(GameObject& go) const { return fromTemplate_.count(&go) > 0; }

    // Keeps a bare pointer, so the component must still exist when ReadFields runs.
    struct Pending {
        Component* component;
        const TypeInfo* type;
        DataValue fields;
    };
    World& world_;
    Scene* scene_;
    std::shared_ptr<const std::string> file_;
    std::map<std::string, Object*> ids_;
    std::vector<Pending> pending_;
    std::vector<GameObject*> keep_;
    std::set<GameObject*> fromTemplate_;
};

bool ReadDocument(const std::string& text, const std::string& origin, json& doc) {
    // A value returned by ParseJson is the error text, so this branch is the failure.
    if (auto error = ParseJson(text, doc)) {
        Debug::LogError(origin + ": not valid JSON (" + *error + ")");
        return false;
    }
    return true;
}

bool ReadFile(const std::string& file, std::string& text) {
    FileText read = FileReader::Read(file);
    if (!read.ok()) {
        Debug::LogError(file + ": cannot be read (" + read.error + ")");
        return false;
    }
    text = std::move(read.text);
    return true;
}

}  // namespace

// Returns false only when the text is not JSON or has no "objects" list. Objects that fail one by
// one are logged and the result is still true. The origin serves as a label in messages.
bool SceneLoader::LoadSceneText(World& world, const std::string& text, const std::string& origin, Scene& scene) {
    json doc;
    if (!ReadDocument(text, origin, doc)) return false;
    auto file = std::make_shared<const std::string>(origin);
    DataValue root(&doc, file, "");
    const DataValue objects = root.member("objects");
    if (!objects.isArray()) {
        Debug::LogError(objects.where() + ": expected a list of objects");
        return false;
    }
    // Switched on after the early returns, so none of them can leave it on, and off again only
    // once both passes are done and references are filled in.
    WorldInternals(world).DeferWake(true);
    Builder builder(world, &scene, file);
    for (std::size_t i = 0; i < objects.size(); ++i) builder.Build(objects[i], nullptr);
    builder.ReadFields();
    WorldInternals(world).DeferWake(false);
    return true;
}

bool SceneLoader::LoadScene(World& world, const std::string& file, Scene& scene) {
    std::string text;
    return ReadFile(file, text) && LoadSceneText(world, text, file, scene);
}

GameObject* SceneLoader::LoadTemplate(World& world, const std::string& file, const std::string& cacheKey) {
    std::string text;
    return ReadFile(file, text) ? LoadTemplateText(world, text, file, cacheKey) : nullptr;
}

GameObject* SceneLoader::LoadTemplateText(World& world, const std::string& text, const std::string& file,
                                          const std::string& cacheKey) {
    json doc;
    if (!ReadDocument(text, file, doc)) return nullptr;
    auto origin = std::make_shared<const std::string>(file);
    Builder builder(world, nullptr, origin);
    // A template file holds a single object at its root, not an "objects" list.
    GameObject* root = builder.Build(DataValue(&doc, origin, ""), nullptr);
    if (!root) return nullptr;
    // Cached before its fields are read, so a template may refer to itself.
    if (!cacheKey.empty()) world.resources().templates[cacheKey] = Ref<GameObject>(root);
    // A field that fails here is logged, but the template stays cached and is returned. As it is
    // cached by now, two templates can also refer to each other: the second finds the first in the
    // cache instead of loading it again.
    builder.ReadFields();
    return root;
}

}  // namespace engine
