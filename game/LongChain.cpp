#include "game/LongChain.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Circle.h"
#include "game/GameManager.h"

namespace Zelvo::Wibblo {

namespace {
// A joined segment as the game leaves it: white, no collider or body, its line on.
void Join(GameManager& gm, Circle& c, engine::Vector3 at) {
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

bool StartWithLongChain(GameManager& gm, int segments) {
    gm.OnClickedStart();
    // A head with its collider off reads as a stopped game: this one gives the collider up.
    if (Circle* head = gm.GetComponent<Circle>()) {
        if (engine::Collider2D* collider = head->_collider.get()) collider->enabled(false);
        head->_collider = {};
    }
    for (int i = 0; i < segments; ++i) {
        Circle* c = gm.InstantiateCircle();
        if (!c) return false;
        const float a = 0.37f * static_cast<float>(i);
        const float r = 0.5f + 3.5f * static_cast<float>(i) / static_cast<float>(segments);
        Join(gm, *c, {r * std::cos(a), 1.5f * r * std::sin(a), 0});
    }
    return true;
}

}  // namespace Zelvo::Wibblo
