// The grid of cast lines: near a box it finds every line the box's plain test finds, whatever the chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "game/LineGrid.h"

namespace {

using engine::ShapeBox;
using engine::Vector2;
using Zelvo::Wibblo::LineGrid;

struct Segment {
    Vector2 a, b;
    bool filed = true;
};

// The slots whose line touches the box: by the plain test over every line, and by the plain test
// over what the grid finds near the box.
std::vector<std::uint32_t> Plain(const std::vector<Segment>& lines, const ShapeBox& box) {
    std::vector<std::uint32_t> out;
    for (std::uint32_t i = 0; i < lines.size(); ++i)
        if (lines[i].filed && box.Touches(lines[i].a, lines[i].b)) out.push_back(i);
    return out;
}
std::vector<std::uint32_t> ByGrid(const LineGrid& grid, const std::vector<Segment>& lines, const ShapeBox& box) {
    std::vector<std::uint32_t> near;
    grid.Near(box, near);
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    std::vector<std::uint32_t> out;
    for (std::uint32_t i : near) {
        EXPECT_TRUE(lines[i].filed) << "slot " << i << " was removed";
        if (box.Touches(lines[i].a, lines[i].b)) out.push_back(i);
    }
    return out;
}

constexpr float kCell = LineGrid::kCell;

TEST(LineGrid, FindsWhatThePlainTestFindsOnEdgeCases) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A head's box sitting exactly on a cell corner, and lines around it.
    const ShapeBox corner{{-kCell, -kCell}, {kCell, kCell}};
    struct Case {
        Vector2 a, b;
        ShapeBox box;
        bool touches;
        const char* what;
    };
    const Case cases[] = {
        {{kCell, -3}, {kCell, 3}, corner, true, "along the box's edge, on a cell border"},
        {{-3, kCell}, {3, kCell}, corner, true, "along the top edge, on a cell border"},
        {{kCell, kCell}, {2, 2}, corner, true, "from the box's corner outwards"},
        {{2 * kCell, 0}, {3, 0}, corner, false, "starting on the next cell border, clear of the box"},
        {{0, 0}, {0, 0}, corner, true, "zero length, inside"},
        {{kCell, kCell}, {kCell, kCell}, corner, true, "zero length, on the corner"},
        {{3, 3}, {3, 3}, corner, false, "zero length, outside"},
        {{std::nextafter(kCell, 2 * kCell), -1},
         {std::nextafter(kCell, 2 * kCell), 1},
         corner,
         false,
         "one step past the edge"},
        {{-200, -0.3f}, {200, 0.2f}, corner, true, "a long line across, kept aside"},
        {{nan, 0}, {1, 1}, corner, true, "a bad number counts as touching"},
        {{-inf, 0}, {inf, 0}, corner, true, "infinite ends"},
        {{0.2f, 0.2f}, {0.3f, 0.3f}, {{nan, nan}, {nan, nan}}, true, "a box of no place"},
        {{1e7f, 1e7f}, {1e7f + 1, 1e7f}, {{1e7f, 1e7f - 1}, {1e7f + 2, 1e7f + 1}}, true, "far out"},
    };
    for (const Case& c : cases) {
        LineGrid grid;
        grid.Filing(true);
        const std::vector<Segment> lines{{{7, 7}, {8, 8}}, {c.a, c.b}};
        for (std::uint32_t i = 0; i < lines.size(); ++i) grid.Place(i, lines[i].a, lines[i].b);
        ASSERT_EQ(c.box.Touches(c.a, c.b), c.touches) << c.what;
        EXPECT_EQ(ByGrid(grid, lines, c.box), Plain(lines, c.box)) << c.what;
    }
}

// Chains of random walks with steps of every length (none, within a cell, across many), moved,
// refiled and removed as a game's pulse and cuts would, checked against boxes anywhere, some on
// cell corners and borders; filing switched on and off midway, as a chain growing and shrinking
// past the length where it pays.
TEST(LineGrid, FindsWhatThePlainTestFindsOverRandomChains) {
    std::mt19937 random(24);
    const auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    // Half of the values are snapped to the cell grid, so that ends and boxes sit on borders.
    const auto value = [&](float lo, float hi) {
        const float v = uniform(lo, hi);
        return random() % 2 ? std::round(v / kCell) * kCell : v;
    };
    for (int chain = 0; chain < 40; ++chain) {
        const std::size_t n = 1 + random() % 400;
        const float step = std::array<float, 4>{0.0f, 0.1f, 0.6f, 4.0f}[chain % 4];
        std::vector<Segment> lines(n);
        Vector2 at{value(-3, 3), value(-5, 5)};
        LineGrid grid;
        grid.Filing(chain % 2 == 0);
        for (std::uint32_t i = 0; i < n; ++i) {
            const Vector2 next{at.x + value(-step, step), at.y + value(-step, step)};
            lines[i] = {at, next};
            grid.Place(i, at, next);
            at = next;
        }
        for (int frame = 0; frame < 20; ++frame) {
            if (frame == 7 || frame == 13) grid.Filing(!grid.filing());
            // A few lines move, one goes, one comes back where it was.
            for (int k = 0; k < 5; ++k) {
                Segment& s = lines[random() % n];
                s.b = {s.b.x + value(-step, step), s.b.y + value(-step, step)};
                if (s.filed) grid.Place(static_cast<std::uint32_t>(&s - lines.data()), s.a, s.b);
            }
            const auto gone = static_cast<std::uint32_t>(random() % n);
            lines[gone].filed = false;
            grid.Remove(gone);
            const auto back = static_cast<std::uint32_t>(random() % n);
            lines[back].filed = true;
            grid.Place(back, lines[back].a, lines[back].b);

            const Vector2 head{value(-4, 4), value(-6, 6)};
            const float r = std::array<float, 3>{kCell, 0.3f, 0.001f}[frame % 3];
            const ShapeBox box{{head.x - r, head.y - r}, {head.x + r, head.y + r}};
            EXPECT_EQ(ByGrid(grid, lines, box), Plain(lines, box)) << "chain " << chain << ", frame " << frame;
        }
        grid.Clear();
        std::vector<std::uint32_t> none;
        grid.Near({{-100, -100}, {100, 100}}, none);
        EXPECT_TRUE(none.empty()) << "a cleared grid holds nothing";
    }
}

}  // namespace
