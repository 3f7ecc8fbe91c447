#include "app/ReplayPlayer.h"

#include <utility>
#include "app/ReplayRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/WorldStatics.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/plugins/Plugins.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/FindFirst.h"
#include "game/GameManager.h"
#include "game/Util.h"

namespace wibblo {

namespace {
// Presses start in the first frame just before the UI takes its presses, where
// the recorded press started the game (which reads the pointer as it starts).
class StartPress final : public engine::WorldSystem {
public:
    void Arm(Zelvo::Wibblo::GameManager& gm) { gm_ = &gm; }
    void Started(engine::World&) override {
        if (auto* gm = std::exchange(gm_, nullptr)) gm->OnClickedStart();
    }
    int order() const override { return 99; }  // just before the UI (100)

private:
    Zelvo::Wibblo::GameManager* gm_ = nullptr;
};
}  // namespace

class ReplayPlayer::Own {
public:
    explicit Own(ReplayPlayer& player)
        : player_(player),
          statics_(player.statics_),
          current_(player.world_.get()),
          engine_(engine::Random::global().state()),
          game_(Zelvo::Wibblo::Util::Generator().state()),
          width_(engine::Screen::width()),
          height_(engine::Screen::height()),
          pixelsPerPoint_(engine::Screen::pixelsPerPoint()) {
        engine::Random::global().Restore(player.engineDraws_);
        Zelvo::Wibblo::Util::Generator().Restore(player.gameDraws_);
        // The game plays on the recorded screen whatever the window or page showing it is doing.
        engine::Screen::SetSize(player.width_, player.height_);
        engine::Screen::SetPixelsPerPoint(player.replay_.pixelsPerPoint);
    }
    ~Own() {
        player_.engineDraws_ = engine::Random::global().state();
        player_.gameDraws_ = Zelvo::Wibblo::Util::Generator().state();
        engine::Random::global().Restore(engine_);
        Zelvo::Wibblo::Util::Generator().Restore(game_);
        engine::Screen::SetSize(width_, height_);
        engine::Screen::SetPixelsPerPoint(pixelsPerPoint_);
    }
    Own(const Own&) = delete;
    Own& operator=(const Own&) = delete;

private:
    ReplayPlayer& player_;
    engine::WorldStaticsScope statics_;
    engine::CurrentWorldScope current_;
    engine::RandomGenerator::State engine_, game_;
    int width_, height_;
    float pixelsPerPoint_;
};

ReplayPlayer::ReplayPlayer(Replay replay, Setup setup)
    : replay_(std::move(replay)),
      setup_(std::move(setup)),
      engineDraws_(replay_.draws.engine),
      gameDraws_(replay_.draws.game) {}

ReplayPlayer::~ReplayPlayer() {
    if (!world_) return;
    // Its objects go with the player's own globals in place, as they came.
    const Own own(*this);
    world_.reset();
}

bool ReplayPlayer::Start(std::string& error) {
    width_ = replay_.width;
    height_ = replay_.height;
    const Own own(*this);
    // The app's folder when none was given, as a session takes it (the page's packed one, say).
    if (setup_.assetsDir.empty()) setup_.assetsDir = WIBBLO_ASSETS_DIR;
    engine::WorldConfig config;
    config.assetsDir = setup_.assetsDir;
    world_ = std::make_unique<engine::World>(std::move(config));
    if (!setup_.language.empty()) engine::PlayerPrefs::SetString("userlanguage", setup_.language);
    // The player's sound switch holds while watching; switching it here stays in the throwaway copy.
    if (setup_.muted) engine::PlayerPrefs::SetInt("Sound", 0);
    if (setup_.audio) world_->GetSystem<engine::AudioSystem>().UseBackend(std::move(setup_.audio));
    auto& render = world_->GetSystem<engine::RenderSystem>();
    if (setup_.render) render.SetBackend(std::move(setup_.render));
    world_->GetSystem<engine::UiSystem>();
    if (setup_.share) engine::Plugins::Install(std::move(setup_.share));

    // The scene starts at the recorded moment and its behaviours start in a frame
    // that takes no time; then the game starts as the recorded frame begins, as
    // its start press made it.
    world_->clock() = replay_.clock;
    if (world_->buildScenes().empty() || !world_->LoadSceneNow(world_->buildScenes().front())) {
        error = "no playable scene in " + setup_.assetsDir + "/scenes";
        return false;
    }
    auto* gm = Zelvo::Wibblo::FindFirst<Zelvo::Wibblo::GameManager>();
    if (!gm) {
        error = "the game's scene has no game in it";
        return false;
    }
    gm->gameStarting.Add([this] { PutGameDraws(*world_, replay_.draws); });
    world_->Frame(0);
    world_->clock() = replay_.clock;
    world_->GetSystem<StartPress>().Arm(*gm);
    world_->GetSystem<engine::InputSystem>().Restore({FromReplayPoints(replay_.startX, replay_.pixelsPerPoint),
                                                      FromReplayPoints(replay_.startY, replay_.pixelsPerPoint)},
                                                     replay_.startHeld);
    held_ = replay_.startHeld;
    x_ = replay_.startX;
    y_ = replay_.startY;
    return true;
}

void ReplayPlayer::QueuePointer(const ReplayFrame& f) {
    auto& input = world_->GetSystem<engine::InputSystem>();
    const engine::Vector2 at{FromReplayPoints(f.x, replay_.pixelsPerPoint),
                             FromReplayPoints(f.y, replay_.pixelsPerPoint)};
    if (f.x != x_ || f.y != y_) input.Queue(engine::InputEvent::MouseMove(at));
    x_ = f.x;
    y_ = f.y;
    const bool held = f.buttons & kButtonHeld, pressed = f.buttons & kButtonPressed,
               released = f.buttons & kButtonReleased;
    // The edges in the order that ends in the recorded state.
    auto press = [&] {
        input.Queue(engine::InputEvent::MouseDown(0, at));
        held_ = true;
    };
    auto release = [&] {
        input.Queue(engine::InputEvent::MouseUp(0, at));
        held_ = false;
    };
    if (!held_) {
        if (pressed) press();
        if (released && held_) release();
        if (held && !held_) press();
    } else {
        if (released) release();
        if (pressed && !held_) press();
        if (!held && held_) release();
    }
}

bool ReplayPlayer::Step() {
    if (!playing()) return false;
    const std::size_t i = next_++;
    auto& input = world_->GetSystem<engine::InputSystem>();
    while (nextResize_ < replay_.resizes.size() && replay_.resizes[nextResize_].frame == i) {
        const ReplayResize& r = replay_.resizes[nextResize_++];
        input.Queue(engine::InputEvent::Resize(r.width, r.height));
        width_ = r.width;
        height_ = r.height;
    }
    // The screen takes a recorded resize as the frame's input comes in, as it did then.
    const Own own(*this);
    QueuePointer(replay_.frames[i]);
    world_->Frame(TicksToSeconds(replay_.frames[i].ticks));
    ProbeGame(*world_, view_);
    if (!over_ && view_.found && view_.phase == GamePhase::Ending) over_ = true;
    return true;
}

void ReplayPlayer::Within(const std::function<void()>& fn) {
    if (!world_) return;
    const Own own(*this);
    fn();
}

GameDraws TakeGameDraws(engine::World& world) {
    return {engine::Random::global().state(), Zelvo::Wibblo::Util::Generator().state(),
            world.GetSystem<engine::TweenSystem>().random().state()};
}

void PutGameDraws(engine::World& world, const GameDraws& draws) {
    engine::Random::global().Restore(draws.engine);
    Zelvo::Wibblo::Util::Generator().Restore(draws.game);
    world.GetSystem<engine::TweenSystem>().random().Restore(draws.tweens);
}

GameView PlayToEnd(const Replay& replay, const std::string& assetsDir) {
    ReplayPlayer::Setup setup;
    setup.assetsDir = assetsDir;
    ReplayPlayer player(replay, std::move(setup));
    std::string error;
    if (!player.Start(error)) return {};
    while (!player.over() && player.Step()) {
    }
    GameView end = player.game();
    end.found = player.over();
    return end;
}

}  // namespace wibblo
