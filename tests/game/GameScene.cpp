// The game scene in a test world: aiming, the start button, eating and joining, the recorded calls.
#include "GameScene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/plugins/Plugins.h"
#include "engine/prefs/FilePrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/FindFirst.h"
#include "game/Util.h"

namespace game_test {

namespace {
// Sets up the game's scene in a test world and lets a test play it from outside. The options, the
// screen and both generators are set before the scene loads, and one frame is stepped before the
// constructor returns. Steering goes through queued mouse events, which need a following Step to
// act, so AimAt alone moves nothing. A reload replaces the manager and the head, so both are
// looked up at each call, while `loaded_` keeps hold of one manager to tell when its level is
// gone.
testing_support::TestWorldOptions WorldOptions(const GameSceneOptions& options) {
    testing_support::TestWorldOptions world;
    if (!options.prefsFile.empty()) world.prefs = std::make_unique<engine::FilePrefsStore>(options.prefsFile);
    return world;
}
}  // namespace

GameScene::GameScene(GameSceneOptions options) : tw(WorldOptions(options)) {
    tw.platform().kind = options.platform;
    tw.platform().language = options.deviceLanguage;
    for (const auto& [key, value] : options.storedInts) engine::PlayerPrefs::SetInt(key, value);
    // The screen's size is shared by all worlds in the process; a size set by an earlier test
    // would otherwise shift every aim.
    engine::Screen::Reset();
    // The engine and the game's Util draw from separate generators, so both need the seed for a
    // run to repeat.
    engine::Random::InitState(options.seed);
    Zelvo::Wibblo::Util::Seed(options.seed);
    Zelvo::Wibblo::Util::TakeLevelReloaded();  // a new run: a reload left by an earlier test is not ours
    tw.world().LoadSceneNow("Game");
    ResetReloadWatch();
    tw.Step();
}

GameManager& GameScene::gm() { return *Zelvo::Wibblo::FindFirst<GameManager>(); }
Circle& GameScene::head() { return *gm().GetComponent<Circle>(); }

void GameScene::ResetReloadWatch() { loaded_ = Zelvo::Wibblo::FindFirst<GameManager>(); }
// Stays true until ResetReloadWatch takes the new manager, so waiting for a second reload needs a
// reset after the first.
bool GameScene::Ended() const { return !loaded_; }

engine::Vector2 GameScene::ScreenOf(engine::Vector3 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

void GameScene::AimAt(engine::Vector3 world) {
    // The head steers to a point above the pointer, so the pointer goes that much lower: for a
    // target at y 2 and a lift of 0.3 it points at 1.7.
    const engine::Vector2 p = ScreenOf({world.x, world.y - GameManager::kTargetLift, 0});
    tw.world().GetSystem<engine::InputSystem>().Queue(engine::InputEvent::MouseMove(p));
}

void GameScene::ClickStart() {
    auto& input = tw.world().GetSystem<engine::InputSystem>();
    const engine::Vector2 p =
        ScreenOf({head().transform().position().x, head().transform().position().y - GameManager::kTargetLift, 0});
    // Pointing where the head already is keeps it from running off as the game starts.
    input.Queue(engine::InputEvent::MouseMove(p));
    input.Queue(engine::InputEvent::MouseDown(0, p));
    // Press and release fall in separate frames, so a click always moves the world on by two.
    tw.Step();
    input.Queue(engine::InputEvent::MouseUp(0, p));
    tw.Step();
    // Marks the test failed without ending it. A second click in a running game passes here, as
    // the chain is already filled.
    if (gm().listCirles.empty()) ADD_FAILURE() << "the start control did not start the game (covered?)";
}

std::vector<Circle*> GameScene::LooseCircles() {
    std::vector<Circle*> out;
    for (engine::MonoBehaviour* b : tw.world().behaviours())
        if (auto* c = dynamic_cast<Circle*>(b); c && !c->isOnSnake && c->gameObject().activeInHierarchy() && c->isItem)
            out.push_back(c);
    return out;
}

engine::GameObject& GameScene::Wall(engine::Vector3 world) {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform().position(world);
    wall->AddComponent<engine::BoxCollider2D>();
    return *wall;
}

bool GameScene::Eat(E_CircleType kind) {
    std::vector<Circle*> loose = LooseCircles();
    if (loose.empty()) return false;
    // The circle may be destroyed while frames are stepped; the Ref then reads empty where a plain
    // pointer would dangle.
    const engine::Ref<Circle> target(loose.front());
    target->SetInfo({engine::Color(1, 0.5f, 0.2f, 1), 1, kind});
    const int before = gm().point;
    for (int frame = 0; frame < 300 && gm().point == before; ++frame) {
        // Once the circle is gone or has no collider, no new aim is queued, but the frames go on
        // until the score changes.
        if (target && target->_collider) AimAt(target->transform().position());
        Step();
    }
    return gm().point != before;
}

Circle* GameScene::Join(E_CircleType kind) {
    Circle* c = gm().InstantiateCircle();
    c->SetInfo({engine::Color(1, 0.5f, 0.2f, 1), 1, kind});
    c->ActivateAsSnakePart();
    const engine::Ref<Circle> joined(c);
    // Time for the circle to arrive and take effect. One that is used up and destroyed by then
    // comes back as null.
    RunFor(0.25);
    return joined.get();
}

// The cast to a reference throws when the installed plugin is not the recording one, so a wrong
// setup shows at once.
engine::RecordingAds& GameScene::ads() { return dynamic_cast<engine::RecordingAds&>(engine::Plugins::ads()); }
engine::RecordingAnalytics& GameScene::analytics() {
    return dynamic_cast<engine::RecordingAnalytics&>(engine::Plugins::analytics());
}

std::vector<std::string> GameScene::sounds() {
    auto& backend = dynamic_cast<engine::RecordingAudioBackend&>(tw.world().GetSystem<engine::AudioSystem>().backend());
    std::vector<std::string> names;
    for (const auto& r : backend.starts()) names.push_back(r.clip);
    return names;
}

int GameScene::SoundsPlayed(const std::string& clip) {
    const std::vector<std::string> all = sounds();
    return static_cast<int>(std::count(all.begin(), all.end(), clip));
}

}  // namespace game_test
