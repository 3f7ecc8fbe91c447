/*
 * Runs the life of a game world: creating and destroying objects, delivering their hooks, stepping
 * frames and swapping scenes. Frame drives it: it makes the world current, advances the clock,
 * calls systems, tasks and behaviour hooks in a fixed order, and leaves scheduled destroys and
 * scene loads to EndOfFrame. Hooks may add or destroy things midway, so lists are mostly walked by
 * index, destroyed objects leave empty slots until EndOfFrame compacts them, and flags on a
 * component record which hooks it has had. The static functions at the end act on the current
 * world.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/backends/platform_recording/RecordingPlatform.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonText.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/files/FileReader.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

namespace {
// The world that the static functions act on. Worlds can nest, so code that changes this pointer
// keeps the outer one to put back.
World* g_current = nullptr;

// A missing file quietly means an empty list, while an unreadable or malformed one is logged and
// also gives an empty list. Entries that are not strings are skipped.
std::vector<std::string> ReadBuildList(const std::string& assetsDir) {
    const std::string path = assetsDir + "/scenes/build.json";
    const FileText text = FileReader::Read(path);
    if (text.status == ReadStatus::Missing) return {};
    nlohmann::json doc;
    const auto error = text.ok() ? ParseJson(text.text, doc) : "cannot be read (" + text.error + ")";
    if (error) {
        Debug::LogError(path + ": " + *error);
        return {};
    }
    std::vector<std::string> out;
    // is_object must be tested first, since indexing an array by key throws. On an object without
    // "scenes" the lookup adds a null, which fails is_array and ends in the error below.
    if (doc.is_object() && doc["scenes"].is_array()) {
        for (const auto& s : doc["scenes"])
            if (s.is_string()) out.push_back(s.get<std::string>());
    } else {
        Debug::LogError(path + ": expected {\"scenes\": [names]}");
    }
    return out;
}

}  // namespace

namespace detail {
// These three give 0 when no world is running, where World::Current would throw.
double GameTimeNow() { return g_current ? g_current->clock().time : 0.0; }
double RealTimeNow() { return g_current ? g_current->clock().realtimeSinceStartup : 0.0; }
std::uint64_t FrameNow() { return g_current ? g_current->clock().frameCount : 0; }
}  // namespace detail

World& World::Current() {
    if (!g_current) throw std::logic_error("no engine world is running");
    return *g_current;
}
bool World::HasCurrent() { return g_current != nullptr; }

CurrentWorldScope::CurrentWorldScope(World* world) : outer_(g_current) {
    // A null world leaves the current one in place; the destructor restores the outer one in both
    // cases.
    if (world) g_current = world;
}
CurrentWorldScope::~CurrentWorldScope() { g_current = outer_; }

World::World(WorldConfig config)
    : assetsDir_(std::move(config.assetsDir)),
      dataDir_(std::move(config.dataDir)),
      prefs_(config.prefs ? std::move(config.prefs) : std::make_unique<MemoryPrefsStore>()),
      platform_(config.platform ? std::move(config.platform) : std::make_unique<RecordingPlatform>()),
      tasks_(std::make_unique<TaskScheduler>()),
      resources_(std::make_unique<ResourceCache>()),
      buildScenes_(std::move(config.buildScenes)),
      editor_(config.editor) {
    previous_ = g_current;
    g_current = this;
    if (buildScenes_.empty()) buildScenes_ = ReadBuildList(assetsDir_);
    // Two scenes exist from the start. LoadSceneNow unloads and replaces only the active one, so
    // objects moved to the kept scene by MarkKept survive a load.
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, "DontDestroyOnLoad", -1)));
    keptScene_ = scenes_.back().get();
    keptScene_->loaded_ = true;
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, "Untitled", -1)));
    activeScene_ = scenes_.back().get();
    activeScene_->loaded_ = true;
}

World::~World() {
    World* outer = g_current;
    // The hooks run by the teardown must see this world as the current one, even when another is
    // current at this moment.
    g_current = this;
    for (auto& go : objects_)
        if (go && !go->transform().parent()) DestroyObjectNow(*go);
    objects_.clear();
    templates_.clear();
    // Tasks and systems go after the objects, because DestroyObjectNow calls into both.
    tasks_.reset();
    systemOrder_.clear();
    systemById_.clear();
    systems_.clear();
    resources_.reset();
    // If this world was the current one, the world it replaced takes over again; otherwise the
    // current one stays as it was.
    g_current = outer == this ? previous_ : outer;
}

// --- Objects ---------------------------------------------------------------------------------------

GameObject* World::NewObject(std::string name, Scene* scene) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, scene, std::move(name))));
    GameObject* go = objects_.back().get();
    // The slot is the object's index in objects_, which lets DestroyObjectNow empty the entry
    // without a search.
    go->slot_ = static_cast<int>(objects_.size()) - 1;
    go->order_ = NextOrder();
    go->transform().order_ = NextOrder();
    activeComponents_.Set(go->transform(), go->activeInHierarchy());
    return go;
}

// Parents come before their children in the list. DestroyObjectNow relies on that when it walks
// the list backwards to free children first.
void World::AppendHierarchy(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* c : root.transform().children()) AppendHierarchy(c->gameObject(), out);
}

// Collects Refs rather than pointers, because the hooks run over this list may destroy components
// further along; their entries then read empty.
void World::AppendComponents(GameObject& root, bool activeOnly, std::vector<Ref<Component>>& out) {
    if (!activeOnly || root.activeInHierarchy())
        for (const auto& c : root.components()) out.emplace_back(c.get());
    for (Transform* c : root.transform().children()) AppendComponents(c->gameObject(), activeOnly, out);
}

void World::IndexHierarchy(GameObject& root, bool active) {
    for (const auto& c : root.components()) activeComponents_.Set(*c, active);
    // A child inactive by itself stays unlisted either way.
    for (Transform* c : root.transform().children())
        if (c->gameObject().activeSelf()) IndexHierarchy(c->gameObject(), active);
}

GameObject* World::NewTemplate(std::string name) {
    // A template belongs to no scene and is given no slot, so walks over objects_ never meet it.
    templates_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, nullptr, std::move(name))));
    return templates_.back().get();
}

void World::RegisterBehaviour(MonoBehaviour& b) {
    // Behaviours on templates stay out of the lists from which the frame calls its hooks.
    if (!b.gameObject().isTemplate()) behaviours_.Add(b);
}

void World::UnregisterBehaviour(MonoBehaviour& b) { behaviours_.RemoveEverywhere(b); }

// Brings one component in line with its enabled flag and its object's activity. The flags are set
// before each hook, so a hook that leads back here does not get delivered twice. Unlike Wake, this
// gives no Awake to a disabled component.
void World::Refresh(Component& c) {
    GameObject& go = c.gameObject();
    if (go.isTemplate() || c.destroyDelivered_) return;
    const bool shouldRun = go.activeInHierarchy() && c.enabledFlag();
    if (shouldRun && go.activeInHierarchy() && !c.awoken_) {
        c.awoken_ = true;
        c.OnAwakeInternal();
    }
    // Asked afresh, not taken from shouldRun alone: Awake may have disabled the component or
    // deactivated its object.
    if (shouldRun && !c.enableDelivered_ && c.enabledFlag() && go.activeInHierarchy()) {
        c.enableDelivered_ = true;
        c.OnEnableInternal();
    } else if (!shouldRun && c.enableDelivered_) {
        c.enableDelivered_ = false;
        c.OnDisableInternal();
    }
}

void World::Wake(GameObject& root) {
    // scratchComponents_ serves as a stack: each walk appends its part, works on [from, to) and
    // cuts back to from at the end. A hook can therefore start another Wake, Sleep or destroy in
    // the middle. Access is by index because such a nested walk may reallocate the vector.
    const std::size_t from = scratchComponents_.size();
    AppendComponents(root, true, scratchComponents_);
    const std::size_t to = scratchComponents_.size();
    // Awake runs even for a disabled behaviour; OnEnable only for enabled ones.
    for (std::size_t i = from; i < to; ++i) {
        Component* c = scratchComponents_[i].get();
        if (!c || c->destroyDelivered_ || !c->gameObject().activeInHierarchy()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->OnAwakeInternal();
        }
        // Fetched again, since Awake may have destroyed the component.
        c = scratchComponents_[i].get();
        if (c && c->enabledFlag() && !c->enableDelivered_ && c->gameObject().activeInHierarchy()) {
            c->enableDelivered_ = true;
            c->OnEnableInternal();
        }
    }
    scratchComponents_.resize(from);
}

void World::Sleep(GameObject& root) {
    const std::size_t from = scratchComponents_.size();
    // Inactive objects are included, because the hierarchy has normally gone inactive by now. Only
    // components that had OnEnable and are still inactive get OnDisable. Tasks are stopped, but
    // delayed calls are not cancelled as they are in EndTasks.
    AppendComponents(root, false, scratchComponents_);
    const std::size_t to = scratchComponents_.size();
    for (std::size_t i = from; i < to; ++i) {
        Component* c = scratchComponents_[i].get();
        if (!c) continue;
        if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) tasks_->StopAll(*mb);
        if (c->enableDelivered_ && !c->gameObject().activeInHierarchy()) {
            c->enableDelivered_ = false;
            c->OnDisableInternal();
        }
    }
    scratchComponents_.resize(from);
}

void World::ScheduleDestroy(Object& target, float delay) {
    // -1 means the end of this frame. A delay of 0.5 asked for at game time 10 is due at 10.5, so
    // it takes longer in real time when timeScale is below 1.
    pendingDestroys_.push_back({Ref<Object>(&target), delay > 0 ? clock_.time + delay : -1.0});
}

void World::DestroyNow(Object& target) {
    if (auto* go = dynamic_cast<GameObject*>(&target)) DestroyObjectNow(*go);
    else if (auto* c = dynamic_cast<Component*>(&target)) DestroyComponentNow(*c);
}

void World::EndTasks(Component& c) {
    if (auto* mb = dynamic_cast<MonoBehaviour*>(&c)) {
        tasks_->StopAll(*mb);
        tasks_->CancelInvoke(*mb);
    }
}

void World::Retire(Component& c) {
    EndTasks(c);
    if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        c.OnDisableInternal();
    }
}

void World::DestroyComponentNow(Component& c) {
    GameObject& go = c.gameObject();
    if (&c == &go.transform()) {
        Debug::LogError("A transform cannot be destroyed on its own; destroy its object", &go);
        return;
    }
    if (c.destroyDelivered_) return;
    Retire(c);
    // Set before the hook, so an OnDestroy that destroys this same component again returns at the
    // check above. A component that never had Awake gets no OnDestroy.
    c.destroyDelivered_ = true;
    if (c.awoken_) c.OnDestroyInternal();
    // Again: OnDisable and OnDestroy may have started tasks or asked for calls.
    EndTasks(c);
    if (auto* mb = dynamic_cast<MonoBehaviour*>(&c)) UnregisterBehaviour(*mb);
    go.RemoveComponentNow(&c);
}

void World::DestroyObjectNow(GameObject& root) {
    if (root.destroyPending_) return;
    const std::size_t objectsFrom = scratchObjects_.size();
    AppendHierarchy(root, scratchObjects_);
    const std::size_t objectsTo = scratchObjects_.size();
    // The whole hierarchy is marked before any hook runs, so a hook that destroys one of these
    // objects returns at once and the list stays valid.
    for (std::size_t i = objectsFrom; i < objectsTo; ++i) scratchObjects_[i]->destroyPending_ = true;
    // First every OnDisable, then every OnDestroy, so no hook sees a half-destroyed hierarchy.
    const std::size_t from = scratchComponents_.size();
    AppendComponents(root, false, scratchComponents_);
    const std::size_t to = scratchComponents_.size();
    for (std::size_t i = from; i < to; ++i)
        if (Component* c = scratchComponents_[i].get()) Retire(*c);
    for (std::size_t i = from; i < to; ++i) {
        Component* c = scratchComponents_[i].get();
        if (!c || c->destroyDelivered_) continue;
        c->destroyDelivered_ = true;
        if (c->awoken_) c->OnDestroyInternal();
    }
    // Systems are told after the hooks but while the objects still exist, so they can drop what
    // they hold for them.
    EachSystem([&](WorldSystem& s) {
        for (std::size_t i = objectsFrom; i < objectsTo; ++i) s.ObjectDestroyed(*this, *scratchObjects_[i]);
    });
    // Again: OnDisable and OnDestroy may have started tasks or asked for calls.
    for (std::size_t i = from; i < to; ++i)
        if (Component* c = scratchComponents_[i].get()) {
            EndTasks(*c);
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) UnregisterBehaviour(*mb);
        }
    scratchComponents_.resize(from);
    // Takes the root out of a surviving parent's children_, which would otherwise keep a pointer
    // to a freed transform.
    root.transform().DetachFromParent();
    // Children before parents, so no transform points at a freed parent.
    for (std::size_t i = objectsTo; i-- > objectsFrom;) {
        GameObject* go = scratchObjects_[i];
        for (const auto& c : go->components()) activeComponents_.Set(*c, false);
        if (go->slot_ >= 0) {
            WIBBLO_ASSERT(static_cast<std::size_t>(go->slot_) < objects_.size() && objects_[go->slot_].get() == go,
                          "a scene object's slot does not name it");
            // The entry is emptied, not erased: erasing would shift later objects away from their
            // slots and upset index loops such as the one in UnloadScene.
            objects_[go->slot_].reset();
            objectsDirty_ = true;
        } else {
            auto t = std::find_if(templates_.begin(), templates_.end(), [go](const auto& p) { return p.get() == go; });
            if (t != templates_.end()) templates_.erase(t);
        }
    }
    scratchObjects_.resize(objectsFrom);
}

void World::MarkKept(GameObject& root) {
    root.scene_ = keptScene_;
    for (Transform* c : root.transform().children()) MarkKept(c->gameObject());
}

// --- Systems ---------------------------------------------------------------------------------------

std::size_t detail::NextSystemTypeId() {
    static std::size_t next = 0;
    return next++;
}

void World::AddSystem(std::size_t typeId, std::unique_ptr<WorldSystem> system) {
    // Type ids count up from 0, so they index this table directly; ids without a system in this
    // world hold null.
    if (systemById_.size() <= typeId) systemById_.resize(typeId + 1, nullptr);
    systemById_[typeId] = system.get();
    systems_.push_back(std::move(system));
    // Rebuilding during a walk would change systemOrder_ under EachSystem, so it then waits for
    // the outermost walk to end.
    if (systemWalks_ == 0) RebuildSystemOrder();
    else systemsDirty_ = true;
}

void World::RebuildSystemOrder() {
    systemOrder_.clear();
    for (auto& s : systems_) systemOrder_.push_back(s.get());
    // Stable, so systems with equal order keep the order in which they were added.
    std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                     [](const WorldSystem* a, const WorldSystem* b) { return a->order() < b->order(); });
    systemsDirty_ = false;
}

template <class Fn>
void World::EachSystem(Fn&& fn) {
    // Walks can nest, as a system's callback may destroy an object, which walks the systems again.
    // The counter tells the outermost walk, which applies a postponed rebuild. A system added
    // meanwhile is first called in a later walk.
    ++systemWalks_;
    for (std::size_t i = 0, n = systemOrder_.size(); i < n; ++i) fn(*systemOrder_[i]);
    if (--systemWalks_ == 0 && systemsDirty_) RebuildSystemOrder();
}

// --- Scenes ----------------------------------------------------------------------------------------

void World::AddScene(std::string name, SceneBuilder builder) {
    // Registering a known name again replaces its builder and keeps its build index. The name is
    // copied here before the next line moves it.
    if (std::find(buildScenes_.begin(), buildScenes_.end(), name) == buildScenes_.end()) buildScenes_.push_back(name);
    builders_[std::move(name)] = std::move(builder);
}

void World::RequestLoadScene(std::string name) {
    pendingScene_ = std::move(name);
    hasPendingScene_ = true;
}

void World::RequestLoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size())) {
        Debug::LogError("No scene with build index " + std::to_string(buildIndex));
        return;
    }
    RequestLoadScene(buildScenes_[buildIndex]);
}

void World::UnloadScene(Scene& scene) {
    EachSystem([this](WorldSystem& s) { s.SceneUnloading(*this); });
    // The size is read on every pass because OnDestroy may add objects; new roots in this scene
    // are destroyed as well. Only roots are picked, since each takes its hierarchy along.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (go && go->scene_ == &scene && !go->transform().parent()) DestroyObjectNow(*go);
    }
    scene.loaded_ = false;
}

bool World::LoadSceneNow(const std::string& name) {
    auto builder = builders_.find(name);
    const std::string file = assetsDir_ + "/scenes/" + name + ".json";
    // Checked before anything is unloaded, so an unknown name leaves the current scene as it is. A
    // registered builder takes precedence over a file of the same name.
    if (builder == builders_.end() && !std::filesystem::exists(file)) {
        Debug::LogError("Scene \"" + name + "\" is neither registered nor found at " + file);
        return false;
    }
    Scene* old = activeScene_;
    UnloadScene(*old);
    const auto index = std::find(buildScenes_.begin(), buildScenes_.end(), name);
    scenes_.push_back(std::unique_ptr<Scene>(
        new Scene(*this, name, index == buildScenes_.end() ? -1 : static_cast<int>(index - buildScenes_.begin()))));
    activeScene_ = scenes_.back().get();
    // The old scene is freed only after activeScene_ points to the new one. Scenes are held by
    // unique_ptr, so changes to the vector do not move them.
    std::erase_if(scenes_, [old](const auto& s) { return s.get() == old; });
    DeferWake(true);
    if (builder != builders_.end()) builder->second(*this);
    else SceneLoader::LoadScene(*this, file, *activeScene_);
    DeferWake(false);
    activeScene_->loaded_ = true;
    // The roots are gathered before any is woken, because Awake may create objects and grow
    // objects_. They are Refs because one root's Awake may destroy another.
    std::vector<Ref<GameObject>> roots;
    for (auto& go : objects_)
        if (go && go->scene_ == activeScene_ && !go->transform().parent()) roots.emplace_back(go.get());
    for (auto& r : roots)
        if (r && r->activeInHierarchy()) Wake(*r);
    sceneLoaded_.Invoke(*activeScene_);
    return true;
}

// --- Pause and quit --------------------------------------------------------------------------------

void World::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // The count is taken first, so behaviours added by a hook are not told of this change.
    const auto& all = behaviours_[BehaviourList::All];
    for (std::size_t i = 0, n = all.size(); i < n; ++i)
        if (MonoBehaviour* b = all[i]; b && b->enableDelivered_) b->OnApplicationPause(paused);
    // A paused app may be killed without ever quitting (a phone, a browser tab): keep what is stored.
    if (paused) SavePrefsNow();
}

void World::Quit() {
    if (quitDelivered_) return;
    // Set before the hooks, so a hook that asks to quit again does nothing. Unlike the pause hook,
    // this one also reaches disabled behaviours, as long as they are awoken.
    quitDelivered_ = true;
    const auto& all = behaviours_[BehaviourList::All];
    for (std::size_t i = 0, n = all.size(); i < n; ++i)
        if (MonoBehaviour* b = all[i]; b && b->awoken_) b->OnApplicationQuit();
    SavePrefsNow();
}

void World::SavePrefs() {
    // Several requests within one frame lead to a single write at its end; outside a frame the
    // write happens at once.
    if (inFrame_) prefsSaveAsked_ = true;
    else SavePrefsNow();
}

void World::SavePrefsNow() {
    prefsSaveAsked_ = false;
    prefs_->Save();
}

// --- The frame ---------------------------------------------------------------------------------------

void World::Frame(double realDelta) {
    World* outer = g_current;
    g_current = this;
    // A hook may run another frame of this world. The old value is put back at the end, so only
    // the outermost frame writes the settings.
    const bool outerFrame = inFrame_;
    inFrame_ = true;

    // 1. Input.
    EachSystem([this](WorldSystem& s) { s.BeginFrame(*this); });

    // 2. The clock.
    if (realDelta < 0) realDelta = 0;
    // A stall of 2 seconds adds only 1/3 second of unscaled time, which at timeScale 1 and a step
    // of 0.02 means about 17 fixed steps instead of 100. realtimeSinceStartup still takes the full
    // 2 seconds.
    const double capped = std::min(realDelta, Clock::maximumDeltaTime);
    clock_.frameCount++;
    clock_.unscaledDeltaTime = capped;
    clock_.unscaledTime += capped;
    clock_.realtimeSinceStartup += realDelta;
    clock_.deltaTime = capped * clock_.timeScale;
    clock_.time += clock_.deltaTime;

    // 3. Fixed steps, 4. Start and Update.
    FixedSteps();
    StartAndUpdate();

    // 5. Frame tasks, then delayed calls that are due (delayed destroys wait for the frame's end).
    tasks_->Poll(TaskScheduler::Phase::Frame, clock_);
    tasks_->RunDueInvokes(clock_.time);

    // 6. Tweens.
    EachSystem([this](WorldSystem& s) { s.Tweens(*this); });

    // 7. LateUpdate.
    CallHook(BehaviourList::LateUpdate, &MonoBehaviour::LateUpdate);

    // 8. Drawing: world and UI, the immediate-mode pass, then the picture goes out.
    EachSystem([this](WorldSystem& s) { s.Draw(*this); });
    CallHook(BehaviourList::OnGUI, &MonoBehaviour::OnGUI);
    EachSystem([this](WorldSystem& s) { s.Present(*this); });

    // 9. End of frame; the settings saves asked during it, as one.
    EndOfFrame();
    inFrame_ = outerFrame;
    if (prefsSaveAsked_ && !inFrame_) SavePrefsNow();
    // Without an outer world this one stays current, so the static functions keep working between
    // frames.
    g_current = outer ? outer : this;
}

void World::FixedSteps() {
    // At time 0.05 with a step of 0.02, steps run up to 0.02 and 0.04, and the remaining 0.01
    // carries over to the next frame. The small tolerance keeps rounding from putting off a step
    // that is just due.
    while (clock_.fixedTime + clock_.fixedDeltaTime <= clock_.time + 1e-9) {
        clock_.fixedTime += clock_.fixedDeltaTime;
        clock_.inFixedStep = true;
        CallHook(BehaviourList::FixedUpdate, &MonoBehaviour::FixedUpdate);
        EachSystem([this](WorldSystem& s) { s.FixedStep(*this, clock_.fixedDeltaTime); });
        // Cleared before the tasks are polled, so a task that reads Time::deltaTime gets the
        // frame's delta, while FixedUpdate and the systems got the fixed one.
        clock_.inFixedStep = false;
        tasks_->Poll(TaskScheduler::Phase::FixedStep, clock_);
    }
}

void World::CallHook(BehaviourList list, void (MonoBehaviour::*hook)(), std::size_t count) {
    // The list may grow while hooks run, so entries are read by index up to a count fixed
    // beforehand. Behaviours that have not started or are not enabled are passed over, so no hook
    // called here comes before Start.
    const auto& listed = behaviours_[list];
    for (std::size_t i = 0; i < count; ++i)
        if (MonoBehaviour* b = listed[i]; b && b->started_ && b->enableDelivered_) (b->*hook)();
}

void World::CallHook(BehaviourList list, void (MonoBehaviour::*hook)()) {
    CallHook(list, hook, behaviours_[list].size());
}

void World::StartAndUpdate() {
    // Behaviours added during this phase wait for the next frame.
    const auto& unstarted = behaviours_[BehaviourList::Unstarted];
    // Taken before any Start runs, so behaviours that a Start adds get no Update in this frame.
    const std::size_t updates = behaviours_[BehaviourList::Update].size();
    for (std::size_t i = 0, n = unstarted.size(); i < n; ++i)
        if (MonoBehaviour* b = unstarted[i]; b && b->enableDelivered_) {
            // Flag and list are settled before Start, because Start may destroy the behaviour and
            // b must not be touched afterwards. Disabled behaviours stay listed and get their
            // Start in a later frame, once enabled.
            b->started_ = true;
            behaviours_.Remove(*b, BehaviourList::Unstarted);
            b->Start();
        }
    EachSystem([this](WorldSystem& s) { s.Started(*this); });
    CallHook(BehaviourList::Update, &MonoBehaviour::Update, updates);
}

void World::EndOfFrame() {
    // Destroys come last: earlier work in the frame may still expect the objects to be there.
    std::vector<PendingDestroy> due;
    // Due entries are moved out before anything is destroyed, because OnDestroy may schedule more
    // destroys and change pendingDestroys_; those wait for the end of the next frame. Entries
    // whose target is already gone are dropped.
    std::erase_if(pendingDestroys_, [&](PendingDestroy& p) {
        if (!p.target) return true;
        if (p.due >= 0 && p.due > clock_.time) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (auto& p : due)
        if (Object* o = p.target.get()) DestroyNow(*o);

    if (hasPendingScene_) {
        hasPendingScene_ = false;
        LoadSceneNow(std::move(pendingScene_));
    }

    // Compact the lists; slots follow their entries.
    if (objectsDirty_) {
        std::erase_if(objects_, [](const auto& p) { return !p; });
        // DestroyObjectNow finds an object's entry through its slot, so slots must match positions
        // again after the erase.
        for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = static_cast<int>(i);
        objectsDirty_ = false;
    }
    behaviours_.Compact();
}

// --- Static facades ----------------------------------------------------------------------------------

float Time::time() { return static_cast<float>(World::Current().clock().time); }
float Time::deltaTime() {
    const Clock& c = World::Current().clock();
    return c.inFixedStep ? c.fixedDeltaTime : static_cast<float>(c.deltaTime);
}
float Time::unscaledTime() { return static_cast<float>(World::Current().clock().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(World::Current().clock().unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(World::Current().clock().realtimeSinceStartup); }
float Time::fixedTime() { return static_cast<float>(World::Current().clock().fixedTime); }
float Time::fixedDeltaTime() { return World::Current().clock().fixedDeltaTime; }
void Time::fixedDeltaTime(float s) {
    // A step of 0 would never advance fixedTime, and the loop in FixedSteps would not end.
    if (s > 0) World::Current().clock().fixedDeltaTime = s;
}
float Time::timeScale() { return World::Current().clock().timeScale; }
// A scale of 0 stops game time and with it the fixed steps, while the unscaled times run on. A
// negative one would turn game time back.
void Time::timeScale(float s) { World::Current().clock().timeScale = s < 0 ? 0 : s; }
std::uint64_t Time::frameCount() { return World::Current().clock().frameCount; }

void SceneManager::LoadScene(std::string_view name) { World::Current().RequestLoadScene(std::string(name)); }
void SceneManager::LoadScene(int buildIndex) { World::Current().RequestLoadScene(buildIndex); }
Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(World::Current().buildScenes().size()); }
Event<Scene&>& SceneManager::sceneLoaded() { return World::Current().sceneLoaded(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    // Objects destroyed earlier in the frame leave null entries until the list is compacted.
    // Inactive roots are included.
    for (const auto& go : world_->objects())
        if (go && go->scene() == this && !go->transform().parent()) out.push_back(go.get());
    return out;
}

}  // namespace engine
