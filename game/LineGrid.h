#pragma once
// The chain's cast lines filed by the cells of a square grid that they pass through, so that the
// lines near the head are found without looking at the others. A line stays filed until it
// moves or goes: a frame of a long chain refiles only the few lines the pulse moves.
//
// Filing pays only for long chains: with filing off (the start), lines are kept by slot and `Near`
// gives them all, for the caller's plain test of each.
//
// `Near` is conservative: it gives every line that ShapeBox::Touches could find touching the box,
// and perhaps a few more (lines of other cells that share a bucket); the caller makes the exact
// test. Lines whose box is too large or not finite are kept aside and always given.
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Physics2D.h"

namespace Zelvo::Wibblo {

class LineGrid {
public:
    static constexpr float kCell = 1.0f;  // world units; about the head's size and a line's length

    // Files the lines in cells from now on, or keeps them unfiled; the lines held stay.
    void Filing(bool on);
    bool filing() const { return filing_; }
    // The line of `slot` runs from a to b from now on (refiled only if its ends changed).
    void Place(std::uint32_t slot, engine::Vector2 a, engine::Vector2 b);
    void Remove(std::uint32_t slot);
    void Clear();
    // Appends every filed slot whose line may touch the box, unordered and possibly repeated.
    void Near(const engine::ShapeBox& box, std::vector<std::uint32_t>& out) const;
    bool Holds(std::uint32_t slot) const { return slot < lines_.size() && lines_[slot].kind != Kind::None; }
    // The ends a held slot was last placed with.
    engine::Vector2 from(std::uint32_t slot) const { return lines_[slot].a; }
    engine::Vector2 to(std::uint32_t slot) const { return lines_[slot].b; }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    static constexpr std::uint32_t kBuckets = 4096;  // a power of two
    // Past this many cells a line is kept aside: long lines are few, and cheap to test whole.
    static constexpr int kMaxCells = 64;
    enum class Kind : std::uint8_t { None, Kept, Cells, Aside };  // Kept: held while not filing
    struct Cells {
        std::int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool operator==(const Cells&) const = default;
    };
    struct Line {
        engine::Vector2 a, b;
        Kind kind = Kind::None;
        Cells cells;                      // while filed in cells
        std::uint32_t firstNode = kNone;  // its nodes, one a cell, linked by nextOfLine
    };
    // One line in one cell's bucket; a bucket's nodes form a list in both directions.
    struct Node {
        std::uint32_t slot, prev, next, nextOfLine, bucket;
    };
    static std::uint32_t BucketOf(std::int32_t x, std::int32_t y);
    // The cells of the box (lo, hi), false when they are not finite or too many.
    static bool CellsOf(engine::Vector2 lo, engine::Vector2 hi, Cells& cells);
    // The cells of a line's box with room for the box test's rounding, false as CellsOf.
    static bool CellsAround(engine::Vector2 a, engine::Vector2 b, Cells& cells);
    void Unfile(std::uint32_t slot);
    void File(std::uint32_t slot);
    std::uint32_t NewNode();

    std::vector<Line> lines_;  // by slot
    std::vector<Node> nodes_;
    std::vector<std::uint32_t> buckets_ = std::vector<std::uint32_t>(kBuckets, kNone);  // first node
    std::uint32_t freeNodes_ = kNone;                                                   // linked by next
    std::vector<std::uint32_t> aside_;
    bool filing_ = false;
};

}  // namespace Zelvo::Wibblo
