#include "app/GameProbe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "game/Circle.h"
#include "game/GameManager.h"

namespace wibblo {

namespace {
using Zelvo::Wibblo::Circle;
using Zelvo::Wibblo::E_CircleType;
using Zelvo::Wibblo::GameManager;

const char* TypeName(E_CircleType type) {
    switch (type) {
        case E_CircleType::add_double_scroe:
            return "add_double_scroe";
        case E_CircleType::add_scroe_length:
            return "add_scroe_length";
        case E_CircleType::add_scroe:
            return "add_scroe";
        case E_CircleType::remove_length:
            return "remove_length";
    }
    return "unknown";
}

engine::Vector2 Flat(const engine::Transform& t) {
    const engine::Vector3 p = t.position();
    return {p.x, p.y};
}

CircleView View(const Circle& c, const engine::Camera* camera) {
    CircleView v;
    v.world = Flat(c.transform());
    v.type = TypeName(c._circle_type);
    if (camera) {
        // The camera's y counts up from the bottom, so the next line flips it: on a screen 960
        // pixels high, y 900 becomes 60. Without a camera, screen keeps its default.
        const engine::Vector3 s = camera->WorldToScreenPoint({v.world.x, v.world.y, 0});
        v.screen = {s.x, static_cast<float>(engine::Screen::height()) - s.y};
    }
    return v;
}

// The oldest enabled controller, as the scene made them; the index by type lists only what is
// on active objects, so a frame's probe never walks the scene.
GameManager* FindGame(engine::World& world) {
    GameManager* first = nullptr;
    world.activeComponents().ForEach<GameManager>([&first](GameManager& game) {
        if (game.enabled() && (!first || engine::ComponentIndex::Before(game, *first))) first = &game;
    });
    return first;
}

// The loose circles in the order they were made (the player picks among them in that order).
void FindLoose(engine::World& world, const Circle* head, std::vector<const Circle*>& out) {
    out.clear();
    world.activeComponents().ForEach<Circle>([&](const Circle& c) {
        // A circle on its way to the tail has lost its collider: it is no longer loose.
        if (&c != head && !c.is_clear && !c.isOnSnake && c._collider && c._collider->enabled()) out.push_back(&c);
    });
    std::sort(out.begin(), out.end(),
              [](const Circle* a, const Circle* b) { return engine::ComponentIndex::Before(*a, *b); });
}
}  // namespace

const char* PhaseName(GamePhase phase) {
    switch (phase) {
        case GamePhase::Menu:
            return "menu";
        case GamePhase::Playing:
            return "playing";
        case GamePhase::Ending:
            return "ending";
    }
    return "menu";
}

GameView ProbeGame(engine::World& world) {
    GameView view;
    ProbeGame(world, view);
    return view;
}

void ProbeGame(engine::World& world, GameView& view) {
    std::vector<CircleView> chain = std::move(view.chain), loose = std::move(view.loose);
    chain.clear();
    loose.clear();
    view = GameView{};
    view.chain = std::move(chain);
    view.loose = std::move(loose);
    GameManager* game = FindGame(world);
    if (!game) return;
    view.found = true;
    view.point = game->point;
    view.menuShowsScores = game->ShowsStoredScores();
    view.head = Flat(game->transform());
    view.fieldWidth = game->width;
    view.fieldHeight = game->height;
    const Circle* head = game->GetComponent<Circle>();
    if (const auto* collider = game->GetComponent<engine::CircleCollider2D>()) {
        const engine::Vector3 s = game->transform().localScale();
        view.headRadius = collider->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
    }
    // The chain holds the head from the start button on; the game switches the head's collider
    // off as it stops, so that the ending cannot eat or end anything.
    if (game->listCirles.empty()) view.phase = GamePhase::Menu;
    else if (head && head->_collider && !head->_collider->enabled()) view.phase = GamePhase::Ending;
    else view.phase = GamePhase::Playing;

    const engine::Camera* camera = engine::Camera::main();
    for (const auto& ref : game->listCirles)
        if (const Circle* c = ref.get()) view.chain.push_back(View(*c, camera));
    // Kept between probes for its storage, like the view's lists (main thread only).
    static std::vector<const Circle*> found;
    FindLoose(world, head, found);
    for (const Circle* c : found) view.loose.push_back(View(*c, camera));
}

}  // namespace wibblo
