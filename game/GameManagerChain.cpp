// GameManager: spawning loose circles and applying an arriving circle's kind to score and chain.
#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/R3.h"
#include "game/CircleManager.h"
#include "game/Feedback.h"
#include "game/GameManager.h"
#include "game/Sound.h"
#include "game/Util.h"

namespace Zelvo::Wibblo {

namespace {
constexpr float kExtraSpawnDelay = 2.0f;
constexpr int kExtraSpawnFromScore = 6;     // the extra spawn needs a score above 5...
constexpr float kExtraSpawnChance = 60.0f;  // ...and a draw of 0..100 above 60

// True when no active circle of the scene is still loose.
bool NoLooseCircleLeft() {
    bool none = true;
    // Only active circles are visited, so a copy still being set up or one switched off by
    // DestroyCircle doesn't count as loose.
    engine::World::Current().activeComponents().ForEach<Circle>([&none](const Circle& c) {
        if (!c.isOnSnake) none = false;
    });
    return none;
}

// The top of the spawn band in world units: the playfield's top edge, or the score label's lower
// edge where that reaches lower, so that no loose circle hides under the score.
float SpawnBandTop(const GameManager& gm) {
    // The playfield is centred on the world origin, so half its height is its top edge.
    float top = gm.height / 2;
    const engine::Text* label = gm.textScore.get();
    const engine::Camera* camera = gm.cam.get();
    if (!label || !camera || !label->gameObject().activeInHierarchy()) return top;
    if (const auto* rect = label->GetComponent<engine::RectTransform>()) {
        const engine::Rect box = rect->ScreenRect();  // y down
        // Flips the label's lower edge to the y-up screen position the camera call takes: on a
        // screen 1000 high, a box at y 50 and 80 high gives 1000 - 130 = 870.
        const float bottom = static_cast<float>(engine::Screen::height()) - (box.y + box.height);
        top = std::min(top, camera->ScreenToWorldPoint({box.x, bottom, 0}).y);
    }
    return top;
}
}  // namespace

Circle* GameManager::InstantiateCircle() {
    const Circle* original = circleTemplate.get();
    if (!original) {
        engine::Debug::LogError("GameManager has no circle template; nothing spawned", this);
        return nullptr;
    }
    Circle* circle = engine::Instantiate(*original);
    engine::GameObject& copy = circle->gameObject();
    copy.SetActive(false);

    const CircleManager* table = CircleManager::_instacen.get();
    // Without a table or a drawn row, the copy keeps the template's own kind and look.
    if (const auto row = table ? table->RandomColor() : std::nullopt) circle->SetInfo(*row);

    // Must come before the band is computed, because `height` and `width` may still describe the
    // view before a resize.
    MeasurePlayfield();
    engine::Transform& t = copy.transform();
    const engine::Vector3 headAt = transform().position();
    const float bottom = kSpawnMargin - height / 2;
    // Keeps the range from turning upside down when the label reaches very low. With height 10,
    // bottom is -4.5; a label edge at -4.2 would give a top of -4.7, which is raised to -4.5.
    const float top = std::max(SpawnBandTop(*this) - kSpawnMargin, bottom);
    const auto draw = [this, bottom, top] {
        return engine::Vector3{Util::GetRandomNumber(kSpawnMargin - width / 2, width / 2 - kSpawnMargin),
                               Util::GetRandomNumber(bottom, top), 0};
    };
    t.position({0, 0, 0});
    engine::Vector3 at = draw();
    t.position(at);
    engine::Vector3 farthest = at;
    int draws = 1;
    while (engine::Vector3::Distance(headAt, t.position()) < kSpawnClearance) {
        // Tested before drawing again, and the first draw counts, so at most kMaxSpawnDraws points
        // are tried.
        if (draws == kMaxSpawnDraws) {
            engine::Debug::LogWarning("No spawn point " + std::to_string(kSpawnClearance) +
                                          " units from the head after " + std::to_string(kMaxSpawnDraws) +
                                          " draws; using the farthest one",
                                      this);
            t.position(farthest);
            break;
        }
        at = draw();
        ++draws;
        t.position(at);
        if (engine::Vector3::Distance(headAt, at) > engine::Vector3::Distance(headAt, farthest)) farthest = at;
    }

    copy.name("_circleBody" + std::to_string(point));
    copy.SetActive(true);
    return circle;
}

// Scoring comes first, so the spawn decision at the end sees the new total. On true the caller
// must not touch `circle` again.
bool GameManager::AddToList(Circle& circle) {
    using VeyraEngine::Localization::R3;
    const E_CircleType kind = circle._circle_type;
    point += circle.GetScore();
    if (Sound* sound = Sound::instance.get()) sound->PlayHitSound();
    if (engine::Text* t = textScore.get()) t->text(R3::strings::TxtScoreNum.Format(point).value_or(""));

    // `circle` may be destroyed below; this tells afterwards whether it was cleared.
    const engine::Ref<Circle> handled(&circle);
    bool usedUp = false;
    switch (kind) {
        case E_CircleType::add_double_scroe:
        case E_CircleType::add_scroe_length:
            circle.SetDefaultColor();
            listCirles.push_back(handled);
            break;
        case E_CircleType::add_scroe:
            DestroyCircle(&circle);
            usedUp = true;
            break;
        case E_CircleType::remove_length: {
            // Taken before the circle is destroyed, since the flash below still needs its sprite.
            std::shared_ptr<engine::Sprite> sprite;
            if (const engine::SpriteRenderer* own = circle.sr.get()) sprite = own->sprite();
            DestroyCircle(&circle);
            // The size includes the head, so a chain of head and one segment is left uncut.
            if (listCirles.size() >= 3) {
                // The tail half goes; the head (entry 0) always stays.
                const std::size_t keep = listCirles.size() - listCirles.size() / 2;
                std::vector<engine::Vector3> cut;
                // Starts at the last surviving entry, so the flash begins where the chain now
                // ends. With 7 entries, keep is 4: positions 3 to 6 are collected, then entries 6,
                // 5 and 4 go. They must be read before the loop below destroys them.
                for (std::size_t i = keep - 1; i < listCirles.size(); ++i)
                    if (const Circle* c = listCirles[i].get()) cut.push_back(c->transform().position());
                for (std::size_t k = listCirles.size() / 2; k > 0; --k) {
                    DestroyCircle(listCirles.back().get());
                    listCirles.pop_back();
                }
                Feedback::CutFlash(cut, sprite);
            }
        }
            usedUp = true;
            break;
        default:
            break;
    }

    const bool handledCleared = !handled || handled->is_clear;
    // A used-up circle is replaced at once; a joined one only when no loose circle remains.
    if (handledCleared || NoLooseCircleLeft()) {
        InstantiateCircle();
        // The delayed spawn is pending under its name until it runs; StopTheGame's CancelInvoke
        // drops it, so none appears during the ending.
        if (point >= kExtraSpawnFromScore && Util::GetRandomNumber(0.0f, 100.0f) > kExtraSpawnChance)
            Invoke("InstantiateCircle", kExtraSpawnDelay);
    }
    return usedUp;
}

// Leaves listCirles alone: a caller removing a chain member must drop its entry too. Null is
// accepted because a chain reference may be empty.
void GameManager::DestroyCircle(Circle* circle) {
    if (!circle) return;
    circle->is_clear = true;
    engine::GameObject& go = circle->gameObject();
    go.transform().localPosition({-1000, -1000, -1000});
    go.SetActive(false);
    if (engine::SpriteRenderer* sprite = circle->sr.get()) sprite->color({0, 0.5f, 0.5f, 0.5f});
    if (auto* body = go.GetComponent<engine::Rigidbody2D>()) engine::DestroyImmediate(body);
    engine::DestroyImmediate(&go);
}

// Read before a new segment is appended, this is the circle that segment should follow, as Join
// does in LongChain.cpp.
Circle* GameManager::GetLastFollow() const { return listCirles.empty() ? nullptr : listCirles.back().get(); }

}  // namespace Zelvo::Wibblo
