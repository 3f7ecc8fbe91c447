#pragma once
// One running app: its scenes and scene objects, the clock, the stored settings, the device
// services and the engine systems. World::Frame() runs exactly one frame.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/BehaviourLists.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

class GameObject;
class MonoBehaviour;
class Object;
class Component;
class Platform;
class PrefsStore;
class ResourceCache;
class TaskScheduler;

struct WorldConfig {
    std::string assetsDir = "assets";
    std::string dataDir = ".";
    std::unique_ptr<PrefsStore> prefs;   // default: in memory
    std::unique_ptr<Platform> platform;  // default: a RecordingPlatform
    // Runs as inside the scene editor (tools and tests of editor-only behaviour).
    bool editor = false;
    // Scene names in build order; empty: read assets/scenes/build.json when there is one.
    std::vector<std::string> buildScenes;
};

namespace detail {
std::size_t NextSystemTypeId();
}
template <class T>
std::size_t SystemTypeId() {
    static const std::size_t id = detail::NextSystemTypeId();
    return id;
}

class World {
public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the static engine APIs (Time, PlayerPrefs, SceneManager...) act on: the last one
    // created that is still alive.
    static World& Current();
    static bool HasCurrent();

    // Runs one frame: input, clock, fixed steps, Start and Update, frame tasks and delayed calls,
    // tweens, LateUpdate, drawing, then pending destroys and a pending scene load.
    void Frame(double realDeltaSeconds);

    // Scenes. Loads take effect at the end of the frame; LoadSceneNow at once (start-up, tests).
    void AddScene(std::string name, SceneBuilder builder);
    void RequestLoadScene(std::string name);
    void RequestLoadScene(int buildIndex);
    bool LoadSceneNow(const std::string& name);
    Scene& activeScene() { return *activeScene_; }
    // The scene of the objects kept across loads (DontDestroyOnLoad), which no load unloads.
    Scene& keptScene() { return *keptScene_; }
    const std::vector<std::string>& buildScenes() const { return buildScenes_; }
    Event<Scene&>& sceneLoaded() { return sceneLoaded_; }

    // App pause (background) and quit: the hooks of every behaviour, then settings saved on quit.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    void Quit();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // While held (a game in play), the device's back does not leave the app (Application::Back).
    void HoldBack(bool held) { backHeld_ = held; }
    bool backHeld() const { return backHeld_; }

    Clock& clock() { return clock_; }
    PrefsStore& prefs() { return *prefs_; }
    // Saves the stored settings; asked during a frame, once at its end, so that the saves of one
    // frame (start-up's Starts, a game over) make one write.
    void SavePrefs();
    Platform& platform() { return *platform_; }
    TaskScheduler& tasks() { return *tasks_; }
    ResourceCache& resources() { return *resources_; }
    const std::string& assetsDir() const { return assetsDir_; }
    const std::string& dataDir() const { return dataDir_; }
    bool editor() const { return editor_; }

    // Engine systems, one per type, made on first use.
    template <class T>
    T& GetSystem() {
        if (T* found = FindSystem<T>()) return *found;
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        AddSystem(SystemTypeId<T>(), std::move(owned));
        return ref;
    }
    // Static engine calls look systems up all the time: by a dense per-type number, not a map.
    template <class T>
    T* FindSystem() {
        const std::size_t id = SystemTypeId<T>();
        return id < systemById_.size() ? static_cast<T*>(systemById_[id]) : nullptr;
    }
    void AddSystem(std::size_t typeId, std::unique_ptr<WorldSystem> system);

    // Scene objects in creation order (an entry is null from its destruction to the frame's end).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // The components on active scene objects, by type: activeComponents().First<Camera>().
    ComponentIndex& activeComponents() { return activeComponents_; }
    const std::vector<MonoBehaviour*>& behaviours() const { return behaviours_[BehaviourList::All]; }

private:
    // --- Object bookkeeping, reached through WorldInternals (GameObject, Component, the loaders) -----
    friend class WorldInternals;
    GameObject* NewObject(std::string name, Scene* scene);
    GameObject* NewTemplate(std::string name);
    void RegisterBehaviour(MonoBehaviour& b);
    void UnregisterBehaviour(MonoBehaviour& b);
    void ScheduleDestroy(Object& target, float delay);
    void DestroyNow(Object& target);
    void MarkKept(GameObject& root);
    // Awake/OnEnable wait while a scene or copy is being put together.
    bool wakeDeferred() const { return wakeDeferred_ > 0; }
    void DeferWake(bool on) {
        WIBBLO_ASSERT(on || wakeDeferred_ > 0, "DeferWake(false) without a DeferWake(true) before it");
        wakeDeferred_ += on ? 1 : -1;
    }
    // Delivers OnEnable or OnDisable to one component after its enabled flag changed.
    void Refresh(Component& c);
    // Delivers Awake and OnEnable through an active hierarchy.
    void Wake(GameObject& root);
    // Delivers OnDisable through a hierarchy that went inactive, and ends its frame tasks.
    void Sleep(GameObject& root);
    // Lists the components of a hierarchy whose activity changed, `active` being the root's.
    void IndexHierarchy(GameObject& root, bool active);
    // Creation order of objects and components.
    std::uint64_t NextOrder() { return nextOrder_++; }

    void FixedSteps();
    void StartAndUpdate();
    // Calls the hook of the first `count` behaviours of its list that have started and are enabled.
    void CallHook(BehaviourList list, void (MonoBehaviour::*hook)(), std::size_t count);
    void CallHook(BehaviourList list, void (MonoBehaviour::*hook)());
    void EndOfFrame();
    void SavePrefsNow();
    void DestroyObjectNow(GameObject& go);
    void DestroyComponentNow(class Component& c);
    // Ends a behaviour's frame tasks and delayed calls.
    void EndTasks(class Component& c);
    // Ends its tasks and calls, then delivers OnDisable: the first step of every destroy.
    void Retire(class Component& c);
    void UnloadScene(Scene& scene);
    // Appends the components of a hierarchy, parents first (only those on active objects if asked).
    static void AppendComponents(GameObject& root, bool activeOnly, std::vector<Ref<Component>>& out);
    static void AppendHierarchy(GameObject& root, std::vector<GameObject*>& out);

    Clock clock_;
    std::string assetsDir_, dataDir_;
    std::unique_ptr<PrefsStore> prefs_;
    bool inFrame_ = false;
    bool prefsSaveAsked_ = false;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<TaskScheduler> tasks_;
    std::unique_ptr<ResourceCache> resources_;

    // Declared before the objects: components leave it as they are freed.
    ComponentIndex activeComponents_;
    std::uint64_t nextOrder_ = 1;
    std::vector<std::unique_ptr<GameObject>> objects_;
    bool objectsDirty_ = false;  // an entry was destroyed: compact at the end of the frame
    std::vector<std::unique_ptr<GameObject>> templates_;
    BehaviourLists behaviours_;

    struct PendingDestroy {
        Ref<Object> target;
        double due;  // game time; below zero: this frame's end
    };
    std::vector<PendingDestroy> pendingDestroys_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* keptScene_ = nullptr;
    std::vector<std::string> buildScenes_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    bool backHeld_ = false;
    Event<Scene&> sceneLoaded_;

    // Systems made while a phase walks the list join after that walk: the walk uses `systemOrder_`,
    // which is rebuilt only between walks.
    template <class Fn>
    void EachSystem(Fn&& fn);
    void RebuildSystemOrder();
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::vector<WorldSystem*> systemOrder_;
    std::vector<WorldSystem*> systemById_;  // by SystemTypeId; null where none was made
    int systemWalks_ = 0;
    bool systemsDirty_ = false;

    bool editor_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    int wakeDeferred_ = 0;
    // Scratch lists of Wake, Sleep and destroys, kept so that steady play does not allocate. Used
    // as stacks: a nested call appends after its caller's part and truncates back to it.
    std::vector<Ref<Component>> scratchComponents_;
    std::vector<GameObject*> scratchObjects_;
    World* previous_ = nullptr;
};

// While it lives, `world` is the one the static APIs act on (nullptr: leaves the current one), and
// the one current before comes back as it ends: a second world run between the first one's frames
// (a replay watched from the game) is current only meanwhile.
class CurrentWorldScope {
public:
    explicit CurrentWorldScope(World* world);
    ~CurrentWorldScope();
    CurrentWorldScope(const CurrentWorldScope&) = delete;
    CurrentWorldScope& operator=(const CurrentWorldScope&) = delete;

private:
    World* outer_;
};

}  // namespace engine
