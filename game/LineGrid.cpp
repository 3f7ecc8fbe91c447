#include "game/LineGrid.h"

#include <algorithm>
#include <cmath>

namespace Zelvo::Wibblo {

namespace {
// Touches' slab arithmetic rounds: it may find a line whose end lies a few units in the last
// place outside the box. Filing each line with this much room, relative to its coordinates,
// keeps every such line among the ones found.
constexpr float kRoomPerUnit = 1e-4f;
// Cells are counted in 32 bits; boxes beyond this are kept aside.
constexpr float kFarthest = 1e6f;
}  // namespace

std::uint32_t LineGrid::BucketOf(std::int32_t x, std::int32_t y) {
    const auto h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    return (h ^ (h >> 13)) & (kBuckets - 1);
}

bool LineGrid::CellsOf(engine::Vector2 lo, engine::Vector2 hi, Cells& cells) {
    // Also false for a not-a-number, which fails every comparison.
    const auto inside = [](float v) { return v >= -kFarthest && v <= kFarthest; };
    if (!inside(lo.x) || !inside(lo.y) || !inside(hi.x) || !inside(hi.y)) return false;
    cells.x0 = static_cast<std::int32_t>(std::floor(lo.x / kCell));
    cells.y0 = static_cast<std::int32_t>(std::floor(lo.y / kCell));
    cells.x1 = static_cast<std::int32_t>(std::floor(hi.x / kCell));
    cells.y1 = static_cast<std::int32_t>(std::floor(hi.y / kCell));
    const std::int64_t count = (std::int64_t{cells.x1} - cells.x0 + 1) * (std::int64_t{cells.y1} - cells.y0 + 1);
    return count <= kMaxCells;
}

std::uint32_t LineGrid::NewNode() {
    if (freeNodes_ == kNone) {
        nodes_.push_back({});
        return static_cast<std::uint32_t>(nodes_.size() - 1);
    }
    const std::uint32_t n = freeNodes_;
    freeNodes_ = nodes_[n].next;
    return n;
}

void LineGrid::Filing(bool on) {
    if (on == filing_) return;
    filing_ = on;
    for (std::uint32_t slot = 0; slot < lines_.size(); ++slot) {
        if (lines_[slot].kind == Kind::None) continue;
        Unfile(slot);
        if (on) File(slot);
        else lines_[slot].kind = Kind::Kept;
    }
}

void LineGrid::Place(std::uint32_t slot, engine::Vector2 a, engine::Vector2 b) {
    if (slot >= lines_.size()) {
        // Room for the chain to grow in steps, not a line at a time.
        if (slot >= lines_.capacity()) {
            lines_.reserve(std::max<std::size_t>(2 * (std::size_t{slot} + 1), 64));
            nodes_.reserve(4 * lines_.capacity());
        }
        lines_.resize(std::size_t{slot} + 1);
    }
    Line& line = lines_[slot];
    if (!filing_) {
        line.a = a;
        line.b = b;
        line.kind = Kind::Kept;
        return;
    }
    // Bit for bit: a not-a-number end never compares equal, so such a line is always refiled.
    if (line.kind != Kind::None && line.a.x == a.x && line.a.y == a.y && line.b.x == b.x && line.b.y == b.y) return;
    if (line.kind == Kind::None) {
        line.a = a;
        line.b = b;
        File(slot);
        return;
    }
    Cells cells;
    // A line that moves within its cells, as most do, stays where it is filed.
    if (line.kind == Kind::Cells && CellsAround(a, b, cells) && cells == line.cells) {
        line.a = a;
        line.b = b;
        return;
    }
    Unfile(slot);
    line.a = a;
    line.b = b;
    File(slot);
}

bool LineGrid::CellsAround(engine::Vector2 a, engine::Vector2 b, Cells& cells) {
    const float room = kRoomPerUnit * (1 + std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)}));
    return std::isfinite(room) && CellsOf({std::fmin(a.x, b.x) - room, std::fmin(a.y, b.y) - room},
                                          {std::fmax(a.x, b.x) + room, std::fmax(a.y, b.y) + room}, cells);
}

// Files an unfiled line by its ends.
void LineGrid::File(std::uint32_t slot) {
    Line& line = lines_[slot];
    Cells cells;
    if (!CellsAround(line.a, line.b, cells)) {
        line.kind = Kind::Aside;
        aside_.push_back(slot);
        return;
    }
    line.kind = Kind::Cells;
    line.cells = cells;
    for (std::int32_t y = cells.y0; y <= cells.y1; ++y)
        for (std::int32_t x = cells.x0; x <= cells.x1; ++x) {
            const std::uint32_t n = NewNode();
            const std::uint32_t bucket = BucketOf(x, y);
            nodes_[n] = {slot, kNone, buckets_[bucket], line.firstNode, bucket};
            if (buckets_[bucket] != kNone) nodes_[buckets_[bucket]].prev = n;
            buckets_[bucket] = n;
            line.firstNode = n;
        }
}

void LineGrid::Unfile(std::uint32_t slot) {
    Line& line = lines_[slot];
    if (line.kind == Kind::Aside) {
        aside_.erase(std::find(aside_.begin(), aside_.end(), slot));
    } else if (line.kind == Kind::Cells) {
        for (std::uint32_t n = line.firstNode; n != kNone;) {
            Node& node = nodes_[n];
            if (node.prev != kNone) nodes_[node.prev].next = node.next;
            else buckets_[node.bucket] = node.next;
            if (node.next != kNone) nodes_[node.next].prev = node.prev;
            const std::uint32_t following = node.nextOfLine;
            node.next = freeNodes_;
            freeNodes_ = n;
            n = following;
        }
    }
    line.kind = Kind::None;
    line.firstNode = kNone;
}

void LineGrid::Remove(std::uint32_t slot) {
    if (slot < lines_.size()) Unfile(slot);
}

void LineGrid::Clear() {
    lines_.clear();
    nodes_.clear();
    std::fill(buckets_.begin(), buckets_.end(), kNone);
    freeNodes_ = kNone;
    aside_.clear();
}

void LineGrid::Near(const engine::ShapeBox& box, std::vector<std::uint32_t>& out) const {
    out.insert(out.end(), aside_.begin(), aside_.end());
    Cells cells;
    if (!filing_ || !CellsOf(box.min, box.max, cells)) {
        // Unfiled lines, or a box of no finite place or a huge one: every line may touch it.
        for (std::uint32_t slot = 0; slot < lines_.size(); ++slot)
            if (lines_[slot].kind == Kind::Cells || lines_[slot].kind == Kind::Kept) out.push_back(slot);
        return;
    }
    for (std::int32_t y = cells.y0; y <= cells.y1; ++y)
        for (std::int32_t x = cells.x0; x <= cells.x1; ++x)
            for (std::uint32_t n = buckets_[BucketOf(x, y)]; n != kNone; n = nodes_[n].next)
                out.push_back(nodes_[n].slot);
}

}  // namespace Zelvo::Wibblo
