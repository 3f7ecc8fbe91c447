/*
 * Takes a circle from loose item to segment of the chain. It grows in and waits until the head's
 * trigger contact calls ActivateAsSnakePart, which picks its leader and flies it along the chain;
 * DOActivateElement then adds it to the game's list and switches its line on. From then on a check
 * redraws the line to the leader and casts it, which can end the game. ChainLines' pass makes that
 * check through RedrawLine and DOLineCast; a circle without a game runs both from DOCheck.
 */
#include "game/Circle.h"

#include "engine/core/BitsAs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Register.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Fades.h"
#include "engine/tween/Tweens.h"
#include "game/Feedback.h"
#include "game/FindFirst.h"
#include "game/GameManager.h"

namespace Zelvo::Wibblo {

namespace {
constexpr engine::Vector3 kItemScale{0.5f, 0.5f, 0};
constexpr float kGrowIn = 0.3f, kEatShake = 0.6f, kBackToNormal = 0.05f, kJoinFlight = 0.2f, kSegmentFadeIn = 0.3f,
                kColliderOffDelay = 0.2f, kPulseStep = 0.3f;

// World position with z dropped, so line ends and waypoints lie in the plane z = 0 whatever depth
// the circles have.
engine::Vector3 Flat(const engine::Transform& t) {
    const engine::Vector3 p = t.position();
    return {p.x, p.y, 0};
}
}  // namespace

// --- Lifecycle -------------------------------------------------------------------------------------

void Circle::Awake() {
    _collider = GetComponent<engine::Collider2D>();
    sr = GetComponent<engine::SpriteRenderer>();
    gm = FindFirst<GameManager>();
    // The head carries the GameManager and keeps its scale; every other circle starts at nothing
    // and grows to half size in 0.3 s.
    if (!GetComponent<GameManager>()) {
        transform().localScale({0, 0, 0});
        engine::Tweens::Scale(transform(), kItemScale, kGrowIn).SetEase(engine::Ease::InBack);
    }
}

// The first check comes at once, as a frame task's first turn would; then every frame, by the
// game's pass when there is a game, else by the circle's own task.
void Circle::Start() {
    GameManager* game = gm.get();
    if (!game) {
        StartCoroutine(DOCheck());
        return;
    }
    // Checked before it is watched: ChainLines first checks a new entry in the following frame, so
    // this frame's check is neither missed nor made twice.
    CheckLine();
    game->WatchLine(*this);
}

// A task would end with the object's deactivation (and never restart) or with the component.
void Circle::OnDisable() {
    // Switching off only the component leaves the object active, and the line then stays watched.
    if (GameManager* game = gm.get(); game && !gameObject().activeInHierarchy()) game->UnwatchLine(*this);
}

// ChainLines keeps a plain pointer to the circle, so it must be taken out before the circle goes.
// Doing so again after OnDisable changes nothing, as the slot is already -1.
void Circle::OnDestroy() {
    if (GameManager* game = gm.get()) game->UnwatchLine(*this);
}

engine::FrameTask Circle::DOCheck() {
    for (;;) {
        CheckLine();
        co_await engine::NextFrame{};
    }
}

// Passes no record of written ends, so this path writes both points every time.
void Circle::CheckLine() {
    if (const auto ends = RedrawLine()) DOLineCast(ends->from, ends->to);
}

// Returns the ends to cast, or nothing when no cast is due. With a record in `written`, the line's
// points are set only if the line, its stamp or an end differs from the record, so a resting
// segment costs no write.
std::optional<Circle::LineEnds> Circle::RedrawLine(WrittenEnds* written) {
    const Circle* leader = circleToFollow.get();
    engine::LineRenderer* drawn = line.get();
    if (!leader || !drawn || !drawn->enabled() || is_clear) return std::nullopt;
    const LineEnds ends{Flat(transform()), Flat(leader->transform())};
    const engine::Vector2 from{ends.from.x, ends.from.y}, to{ends.to.x, ends.to.y};
    // Bits, not values: a point set to -0 or a not-a-number is written as it is.
    const auto same = [](engine::Vector2 a, engine::Vector2 b) {
        return engine::BitsAs<std::uint64_t>(a) == engine::BitsAs<std::uint64_t>(b);
    };
    if (!written || written->line != drawn || written->pointsStamp != drawn->pointsStamp() ||
        !same(written->from, from) || !same(written->to, to)) {
        drawn->SetPosition(0, ends.from);
        drawn->SetPosition(1, ends.to);
        // The stamp is read after both writes; taken earlier, it would miss their own changes and
        // the next check would write the points again.
        if (written) *written = {drawn, from, to, drawn->pointsStamp()};
    }
    // The first segment's line is drawn like the others, but without ends CheckLine casts nothing
    // and ChainLines takes it out of its grid.
    if (imFirstBody) return std::nullopt;
    return ends;
}

void Circle::SetLinePosition(engine::Vector3 startPos, engine::Vector3 endPos) {
    if (engine::LineRenderer* l = line.get()) {
        l->SetPosition(0, startPos);
        l->SetPosition(1, endPos);
    }
}

void Circle::DOLineCast(engine::Vector3 startPos, engine::Vector3 endPos) {
    const engine::RaycastHit2D hit = engine::Physics2D::Linecast({startPos.x, startPos.y}, {endPos.x, endPos.y});
    engine::Collider2D* hitCollider = hit.collider();
    if (!hitCollider) return;
    // Only a line through the head counts; loose circles lying on a line are ignored.
    if (!GetComponent<GameManager>() && !hitCollider->GetComponent<GameManager>()) return;
    // Off first, so the same crossing cannot end the game twice.
    hitCollider->enabled(false);
    GameManager* game = gm.get();
    engine::LineRenderer* crossing = line.get();
    if (game && crossing) game->GameOver(*crossing);
}

// --- Contacts (the head only) ---------------------------------------------------------------------

void Circle::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isItem || !isOnSnake) return;
    GameManager* game = gm.get();
    Circle* c = other.GetComponent<Circle>();
    // Whatever has no Circle ends the game at once, with no circle to hand over.
    if (!c) {
        if (game) game->GameOver(nullptr);
        return;
    }
    // Done before the cases below part, so a segment that was run into loses its collider and body
    // just as an eaten item does.
    if (engine::Collider2D* theirs = c->_collider.get()) {
        theirs->enabled(false);
        engine::Destroy(theirs);
        if (auto* body = c->GetComponent<engine::Rigidbody2D>()) engine::Destroy(body);
    }
    if (c->isOnSnake) {
        if (c->is_clear) return;
        if (game) game->GameOver(c);
        return;
    }
    // The burst comes before ActivateAsSnakePart, which halves the sprite's alpha; the other way
    // round it would get the faded colour.
    if (const engine::SpriteRenderer* theirs = c->sr.get())
        Feedback::EatBurst(c->transform().position(), theirs->color(), theirs->sprite());
    engine::Transform& own = transform();
    // The closing tween brings the scale to exactly 1, whatever the shake leaves behind.
    engine::Tweens::ShakeScale(own, kEatShake, 1.0f, 10, 90.0f, true).OnComplete([&own] {
        engine::Tweens::Scale(own, {1, 1, 1}, kBackToNormal);
    });
    c->ActivateAsSnakePart();
}

// --- Joining ---------------------------------------------------------------------------------------

void Circle::ActivateAsSnakePart() {
    GameManager* game = gm.get();
    if (!game) return;
    if (game->point == 0 || game->listCirles.size() == 1) imFirstBody = true;
    // Having a leader makes RedrawLine ready to draw; the line switched off just below holds it
    // back until the flight is over.
    circleToFollow = game->GetLastFollow();
    if (engine::SpriteRenderer* sprite = sr.get()) sprite->color(sprite->color().WithAlpha(0.5f));
    if (engine::LineRenderer* l = line.get()) l->enabled(false);
    if (engine::Collider2D* own = _collider.get()) own->enabled(false);

    // The route is the chain as it lies now: segments that move during the flight do not bend it.
    // Entries whose circle is gone are skipped.
    std::vector<engine::Vector3> waypoints;
    waypoints.reserve(game->listCirles.size());
    for (const auto& entry : game->listCirles)
        if (const Circle* c = entry.get()) waypoints.push_back(Flat(c->transform()));
    // The flight takes 0.2 s however long the chain is. Line and collider are switched off again
    // at each step, so enabling either meanwhile does not last.
    engine::Tweens::Path(transform(), std::move(waypoints), kJoinFlight)
        .OnUpdate([this] {
            if (engine::LineRenderer* l = line.get()) l->enabled(false);
            if (engine::Collider2D* own = _collider.get()) own->enabled(false);
        })
        .OnComplete([this] { DOActivateElement(); });
}

void Circle::DOActivateElement() {
    isOnSnake = true;
    GameManager* game = gm.get();
    if (!game) return;
    // Used up: this circle no longer exists.
    if (game->AddToList(*this)) return;

    if (engine::LineRenderer* l = line.get()) {
        // RedrawLine sets points 0 and 1 from world positions, so the line needs exactly two
        // points in world space before it is enabled.
        l->positionCount(2);
        l->useWorldSpace(true);
        // Start from the real ends, so the first frame draws no stale line.
        const Circle* leader = circleToFollow.get();
        // Without a leader both ends are the circle's own place, a line of no length.
        SetLinePosition(Flat(transform()), leader ? Flat(leader->transform()) : Flat(transform()));
        l->enabled(true);
    }
    engine::SpriteRenderer* sprite = sr.get();
    if (!sprite) return;
    // The alpha climbs from the 0.5 set on joining to 1, and the line copies the sprite's colour
    // at each step so both fade in together.
    engine::Tweens::Fade(*sprite, 1.0f, kSegmentFadeIn)
        .OnUpdate([this] {
            const engine::SpriteRenderer* s = sr.get();
            engine::LineRenderer* l = line.get();
            if (s && l) {
                l->startColor(s->color());
                l->endColor(s->color());
            }
        })
        .OnComplete([this] {
            // With a fade of 0.3 s and a delay of 0.2 s, the collider is switched off about 0.5 s
            // after the circle joined the list.
            engine::Tweens::DelayedCall(kColliderOffDelay,
                                        [this] {
                                            if (engine::Collider2D* own = _collider.get()) own->enabled(false);
                                        })
                .SetUpdate(true)
                .SetTarget(this);
        });
}

// The target is the leader's place at the time of the call, z included; a leader that moves on
// during the 0.3 s is not followed.
void Circle::DOMove() {
    const Circle* leader = circleToFollow.get();
    if (!leader) return;
    engine::Tweens::Move(transform(), leader->transform().position(), kPulseStep).SetEase(engine::Ease::Linear);
}

// --- Kind and colour -------------------------------------------------------------------------------

void Circle::SetInfo(const CircleColor& info) {
    // Looked up here too, since the kind may be set before Awake has filled `sr`.
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* sprite = sr.get()) sprite->color(info._color);
    _circle_type = info.type;
}

void Circle::SetDefaultColor() {
    if (engine::SpriteRenderer* sprite = sr.get()) sprite->color(engine::Color::white());
}

// Every kind but the double one scores 1, remove_length included.
int Circle::GetScore() const { return _circle_type == E_CircleType::add_double_scroe ? 2 : 1; }

// True exactly when IsAddLength or IsRemoveLength is; a new kind that alters the length has to be
// added here and in one of those.
bool Circle::UpdateLength() const {
    return _circle_type == E_CircleType::add_double_scroe || _circle_type == E_CircleType::add_scroe_length ||
           _circle_type == E_CircleType::remove_length;
}

bool Circle::IsAddLength() const {
    return _circle_type == E_CircleType::add_double_scroe || _circle_type == E_CircleType::add_scroe_length;
}

bool Circle::IsRemoveLength() const { return _circle_type == E_CircleType::remove_length; }

namespace {
// Registered while statics are initialised. The strings stand apart from the C++ names, so
// renaming a member leaves them as they are. The joining state in imFirstBody, circleToFollow and
// is_clear is not among the fields.
const bool registered =
    engine::RegisterComponent<Circle, engine::MonoBehaviour>("Zelvo.Wibblo.Circle", "Zelvo.Wibblo", [](auto& t) {
        t.Field("isOnSnake", &Circle::isOnSnake);
        t.Field("isItem", &Circle::isItem);
        t.Field("line", &Circle::line);
        t.Field("_circle_type", &Circle::_circle_type);
        t.Routine("DOCheck", &Circle::DOCheck);
        t.Method("ActivateAsSnakePart", &Circle::ActivateAsSnakePart);
        t.Method("DOActivateElement", &Circle::DOActivateElement);
        t.Method("DOMove", &Circle::DOMove);
        t.Method("SetDefaultColor", &Circle::SetDefaultColor);
    });
}  // namespace

}  // namespace Zelvo::Wibblo
