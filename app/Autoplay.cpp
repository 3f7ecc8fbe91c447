#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/GameManager.h"

namespace wibblo {

namespace {
using engine::Vector2;

constexpr float kLookAhead = 2.0f;     // world units of the way checked for crossings
constexpr float kClearance = 0.35f;    // kept between the head's edge and a line
constexpr float kShakenRadius = 1.0f;  // eating shakes the head (and its collider) up to twice its size
constexpr long kShakeFrames = 40;      // for 0.6 s
constexpr float kEatReach = 1.2f;      // a circle this near is as good as eaten
constexpr float kEdgeMargin = 0.6f;    // the head stays this far inside the playfield
constexpr int kTurnSteps = 12;         // directions tried on each side, 15 degrees apart
constexpr std::string_view kStartButton = "StartButton";
// Buttons of prompts that may cover the menu: the answer that puts them off.
constexpr std::string_view kPutOff[] = {"RateLaterButton", "CloseButton"};

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Length(Vector2 v) { return std::sqrt(Dot(v, v)); }

float PointToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = Dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(p - (a + ab * t));
}

float SegmentToSegment(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0))) return 0;  // they cross
    return std::min(
        {PointToSegment(a, c, d), PointToSegment(b, c, d), PointToSegment(c, a, b), PointToSegment(d, a, b)});
}

Vector2 Rotate(Vector2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 KeepInField(Vector2 p, const GameView& game) {
    const float hw = std::max(game.fieldWidth / 2 - kEdgeMargin, 0.0f);
    const float hh = std::max(game.fieldHeight / 2 - kEdgeMargin, 0.0f);
    return {std::clamp(p.x, -hw, hw), std::clamp(p.y, -hh, hh)};
}

// A way from the head is safe when it comes no nearer than the clearance to any danger, or, for
// a danger the head is already too close to, when it never comes nearer than it is now.
bool Safe(const GameView& game, const std::vector<Autoplay::Line>& dangers, Vector2 to, float radius) {
    const float keep = std::max(game.headRadius, radius) + kClearance;
    for (const Autoplay::Line& line : dangers) {
        const float now = PointToSegment(game.head, line.from, line.to);
        const float nearest = SegmentToSegment(game.head, to, line.from, line.to);
        if (nearest < std::min(keep, now - 1e-3f)) return false;
    }
    return true;
}
}  // namespace

void Autoplay::Trail(Vector2 tail) {
    if (trailCount_ < kTrailFrames) {
        tailTrail_[(trailStart_ + trailCount_++) % kTrailFrames] = tail;
        return;
    }
    tailTrail_[trailStart_] = tail;
    trailStart_ = (trailStart_ + 1) % kTrailFrames;
}

const std::vector<engine::InputEvent>& Autoplay::EventsFor(const GameView& game, engine::UiSystem& ui) {
    std::vector<engine::InputEvent>& out = events_;
    out.clear();
    if (!game.found) return out;
    if (game.phase != phase_) {
        phase_ = game.phase;
        framesInPhase_ = 0;
        trailStart_ = trailCount_ = 0;
        lastPoint_ = game.point;
        framesSinceEat_ = kShakeFrames;
    }
    ++framesInPhase_;
    framesSinceEat_ = game.point != lastPoint_ ? 0 : framesSinceEat_ + 1;
    lastPoint_ = game.point;
    if (game.chain.size() >= 2) Trail(game.chain.back().world);
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return out;
    const float screenHeight = static_cast<float>(camera->pixelHeight());

    if (phase_ == GamePhase::Menu) {
        if (framesInPhase_ % kMenuWaitFrames != 0) return out;
        // A prompt over the start button is put off first; a press while the house ad is up
        // closes the ad, and the next one starts.
        std::optional<engine::Rect> press;
        for (const auto& button : ui.ListButtons()) {
            const bool putOff = std::find(std::begin(kPutOff), std::end(kPutOff), button.name) != std::end(kPutOff);
            if (putOff && button.reachable && button.interactable) {
                press = button.rect;
                break;
            }
            if (button.name == kStartButton && !press) press = button.rect;
        }
        if (press) {
            const Vector2 centre{press->x + press->width / 2, screenHeight - (press->y + press->height / 2)};
            out.push_back(engine::InputEvent::MouseMove(centre));
            out.push_back(engine::InputEvent::MouseDown(0, centre));
            out.push_back(engine::InputEvent::MouseUp(0, centre));
        }
        return out;
    }
    if (phase_ != GamePhase::Playing) return out;

    const Vector2 target = Steer(game);
    // The game steers the head a little above the pointer.
    const engine::Vector3 screen =
        camera->WorldToScreenPoint({target.x, target.y - Zelvo::Wibblo::GameManager::kTargetLift, 0});
    out.push_back(engine::InputEvent::MouseMove({screen.x, screen.y}));
    return out;
}

// Every line of the chain behind the first segment (the line from the first segment to the head
// never counts), where those lines go at the next pulse (each segment moves to its leader), and
// the tail's trail.
void Autoplay::Dangers(const GameView& game) {
    std::vector<Line>& out = dangers_;
    out.clear();
    for (std::size_t i = 2; i < game.chain.size(); ++i) {
        out.push_back({game.chain[i].world, game.chain[i - 1].world});
        if (i >= 3) out.push_back({game.chain[i].world, game.chain[i - 2].world});
    }
    if (game.chain.size() >= 2 && trailCount_ > 0) out.push_back({game.chain.back().world, tailTrail_[trailStart_]});
}

Vector2 Autoplay::Steer(const GameView& game) {
    if (framesInPhase_ > kGiveUpFrames && game.chain.size() >= 3) {
        const std::size_t last = game.chain.size() - 1;
        return (game.chain[last].world + game.chain[last - 1].world) * 0.5f;
    }
    Vector2 goal{0, 0};
    float best = -1;
    for (const CircleView& c : game.loose) {
        const float d = Length(c.world - game.head);
        if (best < 0 || d < best) {
            best = d;
            goal = c.world;
        }
    }
    const Vector2 toGoal = goal - game.head;
    const float distance = Length(toGoal);
    if (distance < 1e-4f) return goal;
    if (framesInPhase_ > kCarefulFrames) return goal;

    Dangers(game);
    const std::vector<Line>& dangers = dangers_;
    const float radius = framesSinceEat_ < kShakeFrames || distance < kEatReach ? kShakenRadius : 0.5f;
    const Vector2 heading = toGoal / distance;
    const float step = std::numbers::pi_v<float> / static_cast<float>(kTurnSteps);
    for (int i = 0; i <= kTurnSteps; ++i) {
        for (int side : {1, -1}) {
            if (i == 0 && side < 0) continue;
            const Vector2 dir = Rotate(heading, static_cast<float>(side * i) * step);
            const float reach = i == 0 ? std::min(distance, kLookAhead) : kLookAhead;
            const Vector2 to = KeepInField(game.head + dir * reach, game);
            if (Safe(game, dangers, to, radius)) return i == 0 && distance <= kLookAhead ? goal : to;
        }
    }
    return goal;
}

}  // namespace wibblo
