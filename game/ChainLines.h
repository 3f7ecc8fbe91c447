#pragma once
// The chain's lines, checked once a frame for every watched circle, in the order the circles
// started: a circle with a leader redraws its line to it, and every segment but the first casts
// that line; a cast whose first hit is the head ends the game (so a loose circle nearer on the
// line shields the head). Casts that cannot reach the head are skipped: the pass keeps the boxes
// physics holds around the head's colliders, files the cast lines in a grid (LineGrid.h), and
// casts, in the circles' order, only the lines near a box that touch it.
//
// It also draws the watched circles (all but the head): their discs and lines go to the draw
// list in one pass over its array each, as a render batch, rather than one renderer at a time.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Circle.h"
#include "game/LineGrid.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace Zelvo::Wibblo {

class ChainLines final : public engine::RenderBatch {
public:
    ChainLines() = default;
    // A copied controller starts with nothing watched: its circles watch it as they start.
    ChainLines(const ChainLines&) : ChainLines() {}
    ChainLines& operator=(const ChainLines&) = delete;
    ~ChainLines() { StopDrawing(); }

    // The circle's line is checked from the next frame's pass on, until it is unwatched.
    void Watch(Circle& circle);
    void Unwatch(Circle& circle);
    // One frame's pass. Casts may end the game; circles unwatched meanwhile are skipped.
    void CheckAll();
    std::size_t watched() const { return entries_.size() - holes_; }
    // Hands every circle's renderers back to the render system (the controller is going).
    void StopDrawing();
    void Render(engine::DrawList& out, const engine::CameraView& view, engine::Renderer::Rank rank) override;
    void Changed(const engine::Renderer& renderer, std::uint32_t slot) override;

private:
    // One watched circle. The passes read these in order, so what they reach through is asked
    // for from memory a few entries ahead.
    struct Entry {
        Circle* circle;            // nullptr once unwatched, until the next compaction
        engine::Transform* at;     // the circle's own
        std::uint64_t firstFrame;  // the first frame whose pass checks it
        // The circle's renderers this batch draws; none for the head, nor for a renderer of
        // another sortingOrder than the batch's, which the render system draws.
        engine::Ref<engine::SpriteRenderer> heldSprite;
        engine::Ref<engine::LineRenderer> heldLine;
    };
    // What the drawing passes read of an entry, side by side with it, each in its own array: the
    // renderer as a plain pointer (looked up again from the entry's Ref whenever a batched
    // renderer was destroyed) and what it was found to draw, kept until the renderer reports a
    // change (Changed), its material's colour or (a disc) its transform's scale changes. A steady
    // frame then reads a disc's transform and nothing of a line but these.
    struct Kept {
        const engine::Material* material = nullptr;  // the renderer's
        std::uint64_t materialStamp = 0;
        bool fresh = false;  // false: read the renderer again
        bool drawn = false;
        bool Holds() const;
        void Took(const engine::Renderer& r);
    };
    struct DiscDraw {
        const engine::SpriteRenderer* renderer = nullptr;
        const engine::Transform* at = nullptr;
        std::uint64_t scaleStamp = 0;
        Kept kept;
        engine::SpriteRenderer::Look look;
    };
    // The ends the check pass wrote to the line: while they hold, neither pass reads its points.
    struct LineDraw {
        const engine::LineRenderer* renderer = nullptr;
        Kept kept;
        bool pointsWritten = false;  // the line's points are those in `written`
        engine::LineRenderer::Look look;
        Circle::WrittenEnds written;
    };
    // The batch's sortingOrder for sprites and lines: those of the first circle watched.
    struct Orders {
        int sprite = 0, line = 0;
    };
    void Batch(std::size_t slot);
    void Unbatch(std::size_t slot);
    void DrawDiscs(engine::DrawList& out, const engine::CameraView& view);
    void DrawLines(engine::DrawList& out, const engine::CameraView& view);
    // What a cast could end the game on: the objects of the game controllers (a line cast from
    // one of them ends it on any hit) and the boxes of their colliders.
    struct HeadGuard {
        std::vector<const engine::GameObject*> heads;
        std::vector<engine::ShapeBox> boxes;
        void Refresh();
        bool IsHead(const Circle& caster) const;
        bool MayEndTheGame(const Circle& caster, engine::Vector2 from, engine::Vector2 to) const;
        bool operator==(const HeadGuard& o) const;
    };
    // Slots are copied with a copied circle: a slot counts only where its entry names the circle.
    bool Holds(const Circle& circle) const;
    void Compact();
    // The renderers' plain pointers, again from their Refs when a batched renderer went.
    void LookUpRenderers();
    void Prefetch(std::size_t i, std::size_t n) const;
    // Lines redrawn and filed, then the casts: in the circles' order, from slot `from` on, the
    // lines that may touch a box of the guard or that a head casts.
    void CastNearTheHead();
    void FindCasts(std::uint32_t from);

    std::vector<Entry> entries_;
    std::vector<DiscDraw> discs_;  // by slot, as entries_
    std::vector<LineDraw> lines_;  // by slot, as entries_
    std::size_t holes_ = 0;
    std::uint64_t renderersLookedUp_ = 0;  // Renderer::batchedDestroyed() when last looked up
    HeadGuard guard_;
    HeadGuard castGuard_;                   // the guard the casts were looked for with
    LineGrid grid_;                         // the cast lines, by slot
    std::vector<std::uint32_t> casts_;      // this frame's lines to cast, by slot, in order
    std::vector<std::uint32_t> headCasts_;  // the lines heads cast, which may end the game anywhere
    engine::World* drawnIn_ = nullptr;      // the world whose render system has the batch
    Orders orders_;
};

}  // namespace Zelvo::Wibblo
