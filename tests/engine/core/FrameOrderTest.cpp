// The order of the phases of World::Frame, one event from each, seen in one frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldSystem.h"
#include "engine/data/Register.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "support/TestWorld.h"

namespace {

// What happened, in order; "clock" goes in before the first event that sees a new frame number.
std::vector<std::string> g_events;
// The frame number that the last Note saw. The test sets it again just before the frame it checks.
std::uint64_t g_lastFrame = 0;

// The clock has no hook to report from, so its advance is inferred here: the first event to see a
// changed frame number puts "clock" in front of itself.
void Note(const std::string& event) {
    if (engine::Time::frameCount() != g_lastFrame) {
        g_lastFrame = engine::Time::frameCount();
        g_events.push_back("clock");
    }
    g_events.push_back(event);
}

struct Probe final : engine::WorldSystem {
    // Pushed directly and not through Note, so this entry never brings a "clock" with it; the next
    // event that uses Note does.
    void BeginFrame(engine::World&) override { g_events.push_back("input"); }
    void Draw(engine::World&) override { Note("draw"); }
    void Present(engine::World&) override { Note("present"); }
};

// Started before the frame under test: its hooks, tasks, delayed call and trigger all report.
struct Steady : engine::MonoBehaviour {
    void FixedUpdate() override { Note("fixed update"); }
    void OnTriggerEnter2D(engine::Collider2D&) override { Note("trigger"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late update"); }
    void OnGUI() override { Note("gui"); }
    void Called() { Note("delayed call"); }
    // Waits before it notes, so an event stands for a resumption in the frame task phase and not
    // for the start of the coroutine. It never ends by itself.
    engine::FrameTask EveryFrame() {
        for (;;) {
            co_await engine::NextFrame{};
            Note("frame task");
        }
    }
    engine::FrameTask EveryFixedStep() {
        for (;;) {
            co_await engine::WaitForFixedUpdate{};
            Note("fixed step task");
        }
    }
};

struct Fresh : engine::MonoBehaviour {
    void Start() override { Note("start"); }
};

struct Doomed : engine::MonoBehaviour {
    void OnDestroy() override { Note("destroy"); }
};

// The initializer runs before main, so the types are registered by the time a test adds them.
// Steady lists "Called" under the name that the test hands to Invoke.
const bool kRegistered = [] {
    engine::RegisterComponent<Steady, engine::MonoBehaviour>("Tests.FrameOrder.Steady", "Tests",
                                                             [](auto& t) { t.Method("Called", &Steady::Called); });
    engine::RegisterComponent<Fresh, engine::MonoBehaviour>("Tests.FrameOrder.Fresh", "Tests", [](auto&) {});
    engine::RegisterComponent<Doomed, engine::MonoBehaviour>("Tests.FrameOrder.Doomed", "Tests", [](auto&) {});
    return true;
}();

TEST(FrameOrder, EveryPhaseRunsInItsPlace) {
    testing_support::TestWorld tw;
    engine::World& world = tw.world();
    world.AddSystem(engine::SystemTypeId<Probe>(), std::make_unique<Probe>());
    world.AddScene("Next", [](engine::World&) { Note("scene load"); });
    const float step = engine::Time::fixedDeltaTime();

    // A trigger with a body and one without, apart until the frame under test.
    engine::GameObject* head = tw.Create("head");
    // Kinematic keeps gravity from moving the head, so the circles meet only because the test
    // moves the item from x = 5 to x = 0.5.
    head->AddComponent<engine::CircleCollider2D>()->isTrigger(true);
    head->AddComponent<engine::Rigidbody2D>()->bodyType(engine::RigidbodyType2D::Kinematic);
    Steady* steady = head->AddComponent<Steady>();
    engine::GameObject* item = tw.Create("item");
    item->transform().position({5, 0, 0});
    item->AddComponent<engine::CircleCollider2D>();
    // Two frames run before the one under test: the first gets Steady going, the second lets both
    // coroutines reach their waits. What they note is cleared below.
    world.Frame(step);
    steady->StartCoroutine(steady->EveryFrame());
    steady->StartCoroutine(steady->EveryFixedStep());
    world.Frame(step);

    // Asked for between frames, each for the next one.
    item->transform().position({0.5f, 0, 0});
    tw.Create("fresh")->AddComponent<Fresh>();
    // Even with a delay of 0 the call waits for its phase in the next frame, after the frame
    // tasks.
    steady->Invoke("Called", 0);
    engine::Tweens::Move(head->transform(), {0, 1, 0}, 10).OnUpdate([] { Note("tween"); });
    // This destroys the component and not its object; OnDestroy comes after present, at the end of
    // the frame.
    engine::Destroy(tw.Create("doomed")->AddComponent<Doomed>());
    world.RequestLoadScene("Next");
    // Clearing comes after the setup, so events noted while preparing are not counted. With
    // g_lastFrame at the current number, "clock" can only appear once the frame moves time on.
    g_events.clear();
    g_lastFrame = engine::Time::frameCount();

    world.Frame(step);  // exactly one fixed step
    // The whole list is compared, so an event that is missing or comes twice fails as well; a
    // second fixed step, for example, would add another "fixed update".
    EXPECT_EQ(g_events, (std::vector<std::string>{"input", "clock", "fixed update", "trigger", "fixed step task",
                                                  "start", "update", "frame task", "delayed call", "tween",
                                                  "late update", "draw", "gui", "present", "destroy", "scene load"}));
}

}  // namespace
