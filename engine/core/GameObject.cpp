/*
 * Builds scene objects, attaches and removes their components, and copies whole hierarchies.
 * Activity changes and attachments follow one order: the world's component index is updated first,
 * then the lifecycle hooks run. Instantiate holds the hooks back until the copy is complete, its
 * references are redirected and its root is placed. Destruction and keeping objects across scene
 * loads are passed on to the world.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

// The transform is wired by hand rather than through Attach, which copies transform_ into each
// component and so needs it to be set already. It is therefore the first component, and the last
// one freed.
GameObject::GameObject(World& world, Scene* scene, std::string name) : world_(&world), scene_(scene) {
    Object::name(std::move(name));
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    t->transform_ = t.get();
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go in reverse order of attachment; the transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World& w = World::Current();
    GameObject* go = WorldInternals(w).NewObject(std::move(name), &w.activeScene());
    if (parent) go->transform().SetParent(parent, false);
    return go;
}

GameObject* GameObject::Find(std::string_view name) {
    // Slots in the world's list can be empty. The name is compared before the activity check,
    // which has to walk up the parents.
    for (const auto& go : World::Current().objects())
        if (go && go->name() == name && go->activeInHierarchy()) return go.get();
    return nullptr;
}

bool GameObject::activeInHierarchy() const {
    if (scene_ == nullptr) return false;
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Activity in the hierarchy is read before the flag changes, so only a real change has
    // effects. Switching on a child of an inactive parent gives false before and after, and no
    // hook runs.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    PropagateActivity(wasActive);
}

void GameObject::PropagateActivity(bool wasActive) {
    if (isTemplate()) return;
    const bool nowActive = activeInHierarchy();
    if (wasActive == nowActive) return;
    // Listed before the hooks run: an OnEnable that looks for components finds these.
    WorldInternals(*world_).IndexHierarchy(*this, nowActive);
    if (nowActive) {
        // While waking is deferred the objects are listed but get no hooks yet; Instantiate wakes
        // the finished copy from its root.
        if (!WorldInternals(*world_).wakeDeferred()) WorldInternals(*world_).Wake(*this);
    } else {
        WorldInternals(*world_).Sleep(*this);
    }
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The owner, transform and order must be set before the component is listed or refreshed,
    // since the index sorts by them and hooks may use them at once.
    c->gameObject_ = this;
    c->transform_ = transform_;
    c->order_ = WorldInternals(*world_).NextOrder();
    components_.push_back(std::move(component));
    if (!isTemplate() && activeInHierarchy()) world_->activeComponents().Set(*c, true);
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) WorldInternals(*world_).RegisterBehaviour(*mb);
    // Awake or OnEnable may destroy the component; the caller then gets nullptr.
    Ref<Component> alive(c);
    if (!isTemplate() && !WorldInternals(*world_).wakeDeferred() && activeInHierarchy())
        WorldInternals(*world_).Refresh(*c);
    return alive.get();
}

void GameObject::RemoveComponentNow(Component* c) {
    // Unlisted before it is freed, because the index holds plain pointers.
    world_->activeComponents().Set(*c, false);
    auto it = std::find_if(components_.begin(), components_.end(), [c](const auto& p) { return p.get() == c; });
    if (it != components_.end()) components_.erase(it);
}

// --- Copying ---------------------------------------------------------------------------------------

namespace {
// map leads from each original object, transform and component to its copy. copied keeps the new
// components with their type data for the later pass over their fields.
struct CopyState {
    World& world;
    std::unordered_map<Object*, Object*> map;
    std::vector<std::pair<const TypeInfo*, Component*>> copied;
};

GameObject* CopyHierarchy(CopyState& s, const GameObject& from, Scene* scene, std::string name) {
    GameObject* to = WorldInternals(s.world).NewObject(std::move(name), scene);
    to->tag(from.tag());
    to->SetActive(from.activeSelf());
    s.map[const_cast<GameObject*>(&from)] = to;
    s.map[&from.transform()] = &to->transform();
    to->transform().localPosition(from.transform().localPosition());
    to->transform().localRotation(from.transform().localRotation());
    to->transform().localScale(from.transform().localScale());
    for (const auto& c : from.components()) {
        // The new object already has its own transform, filled in above.
        if (c.get() == &from.transform()) continue;
        const Component& source = *c;
        const TypeInfo* type = TypeRegistry::Instance().Find(typeid(source));
        if (!type || !type->clone) {
            Debug::LogError("Cannot copy a component of unregistered type " + std::string(typeid(source).name()),
                            &from);
            continue;
        }
        Component* copy = to->Attach(type->clone(*c));
        s.map[c.get()] = copy;
        s.copied.emplace_back(type, copy);
    }
    for (Transform* child : from.transform().children()) {
        GameObject* childCopy = CopyHierarchy(s, child->gameObject(), scene, child->gameObject().name());
        childCopy->transform().SetParent(&to->transform(), false);
    }
    return to;
}
}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    World& w = World::Current();
    CopyState state{w, {}, {}};
    WorldInternals(w).DeferWake(true);
    Scene* scene = parent ? parent->gameObject().scene() : &w.activeScene();
    // A template parent has no scene, so the copy then joins the active scene.
    if (!scene) scene = &w.activeScene();
    GameObject* root = CopyHierarchy(state, original, scene, original.name() + "(Clone)");
    // A pointer into the copied hierarchy is swapped for its counterpart, and one to anything
    // outside stays as it is. If a component refers to its own child and to another root object,
    // the copy refers to the new child and the same root object.
    const RemapFn remap = [&state](Object* o) {
        auto it = state.map.find(o);
        return it == state.map.end() ? o : it->second;
    };
    // Runs only once the whole hierarchy exists, as a field may point to an object copied later.
    // The walk through base types also reaches fields listed on a base.
    for (auto& [type, copy] : state.copied)
        for (const TypeInfo* t = type; t; t = t->base())
            for (const FieldInfo& f : t->fields)
                if (f.remap) f.remap(copy, remap);
    if (parent) {
        root->transform().SetParent(parent, false);
    } else if (!original.isTemplate()) {
        // Without a parent, the copy of a scene object takes the original's world position and
        // rotation. An original at local x 1 under an unrotated, unscaled parent at x 5 gives a
        // copy at x 6. A template's copy keeps the local values.
        root->transform().localPosition(original.transform().position());
        root->transform().localRotation(original.transform().rotation());
    }
    WorldInternals(w).DeferWake(false);
    // An inactive root is left asleep; its hooks come when SetActive turns it on.
    if (!WorldInternals(w).wakeDeferred() && root->activeInHierarchy()) WorldInternals(w).Wake(*root);
    return root;
}

void Destroy(Object* target, float delay) {
    if (target) WorldInternals(World::Current()).ScheduleDestroy(*target, delay);
}

void DestroyImmediate(Object* target) {
    if (target) WorldInternals(World::Current()).DestroyNow(*target);
}

void DontDestroyOnLoad(Object* target) {
    if (!target) return;
    // Accepts an object or one of its components. Templates and other kinds of target are ignored
    // silently, while a child object gets a warning and is not kept.
    GameObject* go = dynamic_cast<GameObject*>(target);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(target)) go = &c->gameObject();
    }
    if (!go || go->isTemplate()) return;
    if (go->transform().parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works on root objects", go);
        return;
    }
    WorldInternals(World::Current()).MarkKept(*go);
}

}  // namespace engine
