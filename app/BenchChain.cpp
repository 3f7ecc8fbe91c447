#include "app/BenchChain.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "game/Circle.h"
#include "game/FindFirst.h"
#include "game/GameManager.h"

namespace wibblo {

namespace {
using Zelvo::Wibblo::Circle;
using Zelvo::Wibblo::GameManager;

constexpr double kTurnSeconds = 4.0;  // one turn of the finger around the field
constexpr double kFrameSeconds = 1.0 / 60.0;

// A joined segment as the game leaves it: white, no collider or body, its line on.
void JoinSegment(GameManager& gm, Circle& c, engine::Vector3 at) {
    c.isOnSnake = true;
    c.circleToFollow = gm.GetLastFollow();
    c.imFirstBody = gm.listCirles.size() == 1;
    c.SetDefaultColor();
    if (auto* collider = c._collider.get()) engine::DestroyImmediate(collider);
    if (auto* body = c.GetComponent<engine::Rigidbody2D>()) engine::DestroyImmediate(body);
    c.transform().position(at);
    c.transform().localScale({0.5f, 0.5f, 0});
    if (engine::LineRenderer* line = c.line.get()) line->enabled(true);
    gm.listCirles.emplace_back(&c);
}
}  // namespace

bool BenchChain::Grow() {
    GameManager* gm = Zelvo::Wibblo::FindFirst<GameManager>();
    if (!gm) return false;
    gm->OnClickedStart();
    // Lines never end this game: it measures play, not the ending.
    if (Circle* head = gm->GetComponent<Circle>(); head && head->_collider) head->_collider->enabled(false);
    for (int i = 0; i < segments_; ++i) {
        Circle* c = gm->InstantiateCircle();
        if (!c) return false;
        // A spiral out from the centre, so the lines are of every length and direction.
        const float a = 0.37f * static_cast<float>(i);
        const float r = 0.5f + 3.5f * static_cast<float>(i) / static_cast<float>(segments_);
        JoinSegment(*gm, *c, {r * std::cos(a), 1.5f * r * std::sin(a), 0});
    }
    return true;
}

std::vector<engine::InputEvent> BenchChain::EventsFor(engine::World& world, int width, int height) {
    if (!grown_) {
        grown_ = world.clock().frameCount > 0 && Grow();
        return {};
    }
    const double a = static_cast<double>(++frame_) * kFrameSeconds * 2 * 3.14159265358979 / kTurnSeconds;
    const float x = static_cast<float>(width * (0.5 + 0.28 * std::cos(a)));
    const float y = static_cast<float>(height * (0.5 + 0.26 * std::sin(a)));
    return {engine::InputEvent::MouseMove({x, y})};
}

}  // namespace wibblo
