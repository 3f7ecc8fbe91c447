#include "shell/RateUsOnGameOver.h"

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/data/Register.h"
#include "shell/MoreGameManager.h"
#include "shell/RateUsManger.h"

namespace Zelvo::Plus {

namespace {

// Lives as long as the world: the scene objects that would count are destroyed by the unload.
class LevelEnds final : public engine::WorldSystem {
public:
    void SceneUnloading(engine::World&) override { ++ended; }
    int ended = 0;
    int requested = 0;
};

// The game hides the more-games button when a game starts.
bool GameStarted() {
    const MoreGameManager* more = MoreGameManager::Instance.get();
    const engine::GameObject* plus = more ? more->btnplus.get() : nullptr;
    return plus && !plus->activeSelf();
}

const bool registered = engine::RegisterComponent<RateUsOnGameOver, engine::MonoBehaviour>(
    "Zelvo.Plus.RateUsOnGameOver", "Zelvo.Plus", [](auto&) {});

}  // namespace

void RateUsOnGameOver::Awake() { engine::World::Current().GetSystem<LevelEnds>(); }

void RateUsOnGameOver::Update() {
    // A press in this first frame may have started a game: the prompt never covers one.
    if (checked_ || GameStarted()) return;
    checked_ = true;
    LevelEnds& levels = engine::World::Current().GetSystem<LevelEnds>();
    if (levels.ended == levels.requested) return;
    levels.requested = levels.ended;
    if (RateUsManger* rate = RateUsManger::instance.get()) rate->RateUIAutoShow();
}

}  // namespace Zelvo::Plus
