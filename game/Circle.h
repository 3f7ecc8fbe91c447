#pragma once
// Every circle of the game: the head's own, a loose circle on the field, and a chain segment.
// One class in three roles, told apart by `isItem` (only the head reacts to contacts) and
// `isOnSnake` (the head and joined segments).
#include <cstdint>
#include <optional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/CircleColor.h"
#include "game/E_CircleType.h"

namespace Zelvo::Wibblo {

class ChainLines;
class GameManager;

class Circle final : public engine::MonoBehaviour {
public:
    bool is_clear = false;               // being removed: no line, skipped by the pulse, ignored on contact
    bool isOnSnake = false;              // scene-set: the head and joined segments
    bool isItem = true;                  // scene-set: false only on the head, which alone hears contacts
    engine::Ref<Circle> circleToFollow;  // the circle ahead in the chain; reads empty once it is gone
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::LineRenderer> line;  // scene-set: to `circleToFollow`, two points, world space
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameManager> gm;
    bool imFirstBody = false;  // joined right behind the head: draws its line, never casts it
    E_CircleType _circle_type = E_CircleType::add_scroe_length;

    // Redraws the line to the leader every frame and casts it (the head crossing ends the game).
    // In a game the controller's pass over the chain does this for every circle (ChainLines.h).
    engine::FrameTask DOCheck();
    void SetLinePosition(engine::Vector3 startPos, engine::Vector3 endPos);
    void DOLineCast(engine::Vector3 startPos, engine::Vector3 endPos);
    // Starts joining: flies along the chain from the head to the tail.
    void ActivateAsSnakePart();
    // The end of the joining flight: hands itself to the game, then shows as a segment if it stays.
    void DOActivateElement();
    // One pulse step toward where the leader is now.
    void DOMove();
    void SetInfo(const CircleColor& info);
    void SetDefaultColor();

    int GetScore() const;
    bool UpdateLength() const;
    bool IsAddLength() const;
    bool IsRemoveLength() const;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // The chain can be thousands long: the world calls only the hooks Circle has.
    std::uint8_t frameHooks() const override { return engine::FrameHooksOf<Circle>(); }

private:
    friend class ChainLines;
    struct LineEnds {
        engine::Vector3 from, to;  // this circle, its leader; flat (z = 0)
    };
    // The ends a pass last wrote to a line, and the line's points stamp right after: while the
    // stamp holds, the line's points are these, bit for bit.
    struct WrittenEnds {
        const engine::LineRenderer* line = nullptr;
        engine::Vector2 from, to;
        std::uint64_t pointsStamp = 0;
    };
    // One turn of DOCheck.
    void CheckLine();
    // The first half of a line check, shared by CheckLine and the game's pass: redraws the line to
    // the leader while it shows, and gives its ends when the line is to be cast (not the first
    // segment's). Given what was last written, a line whose ends did not move is not written.
    std::optional<LineEnds> RedrawLine(WrittenEnds* written = nullptr);
    std::int32_t lineSlot_ = -1;  // its place in the game's pass over the lines; -1 while not in it
};

}  // namespace Zelvo::Wibblo
